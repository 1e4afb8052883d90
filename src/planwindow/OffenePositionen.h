#pragma once

#include "checkin/Journal.h"
#include "judgefiles/MeetSession.h"

#include <QLabel>

#include <optional>
#include <span>
#include <string>

namespace jurix {

class DutyPlanModel;

// The duty plan as the check-in window shows it: the open positions of its session as a line,
// "offen: 2 Zeitnehmer, 1 Wenderichter", kept up to date by the plan's change notice for as long
// as the line exists; the plan follows the station's check-ins and its session.
class OffenePositionen final : public QLabel {
    Q_OBJECT

public:
    // The plan must outlive the line.
    OffenePositionen(DutyPlanModel& plan, QWidget* parent);
    ~OffenePositionen() override;

    // The station's session and every check-in it knows, after each change. A session the
    // station newly chose becomes the plan's; a session picked in the plan's window stays
    // until then. None shows nothing.
    void folge(const std::optional<MeetSession>& abschnitt,
               std::span<const JournalEntry> anmeldungen);
    // "Zeitnehmer Bahn 3" for a judge the plan holds in the station's session.
    std::optional<std::u16string> positionVon(const JudgeFields& kampfrichter) const;

private:
    void zeige();

    DutyPlanModel& m_plan;
    int m_zuhoerer = 0;
    std::optional<MeetSession> m_abschnitt;
};

} // namespace jurix
