/*
 * Shows, as a label, the plan's open positions for the station's session. The label is refreshed
 * by the plan's change notice and by folge. folge passes every check-in to the plan, but moves the
 * plan's session only when the station's own session changes.
 */
#include "planwindow/OffenePositionen.h"

#include "dutyplan/DutyPlanModel.h"
#include "widgets/Fensterteile.h"

namespace jurix {
OffenePositionen::OffenePositionen(DutyPlanModel& plan, QWidget* parent)
    : QLabel(parent), m_plan(plan) {
    setObjectName(QStringLiteral("OffenePositionen"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Whoever changes the plan (its window, a check-in), the line follows.
    m_zuhoerer = m_plan.subscribe([this] { zeige(); });
    zeige();
}

OffenePositionen::~OffenePositionen() {
    m_plan.unsubscribe(m_zuhoerer);
}

void OffenePositionen::folge(const std::optional<MeetSession>& abschnitt,
                             std::span<const JournalEntry> anmeldungen) {
    // Compared before storing, so the same session reported again leaves a session picked in the
    // plan's window alone.
    const bool neuerAbschnitt = abschnitt != m_abschnitt;
    m_abschnitt = abschnitt;
    m_plan.setCheckIns(anmeldungen);
    if (neuerAbschnitt && abschnitt) {
        m_plan.setSession(*abschnitt);
    }
    zeige();
}

std::optional<std::u16string> OffenePositionen::positionVon(const JudgeFields& kampfrichter) const {
    if (!m_abschnitt) {
        return std::nullopt;
    }
    return m_plan.positionOf(kampfrichter, m_abschnitt->number);
}

void OffenePositionen::zeige() {
    // No session: the text is empty and the label is hidden.
    setText(m_abschnitt ? qs(m_plan.openPositionsText(m_abschnitt->number)) : QString());
    setVisible(m_abschnitt.has_value());
}

} // namespace jurix
