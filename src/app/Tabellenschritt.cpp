#include "Tabellenschritt.h"

namespace jurix {

namespace {

// The steps of one cell share an id, so that the stack offers the cleaning to the typing.
constexpr int kZellschritt = 1;

} // namespace

Tabellenschritt::Tabellenschritt(TableEditor& editor, TableChange aenderung, Art art,
                                 std::function<void()> zeigen)
    : m_editor(editor), m_aenderung(std::move(aenderung)), m_art(art), m_zeigen(std::move(zeigen)) {
}

void Tabellenschritt::undo() {
    undoChange(m_editor, m_aenderung);
    m_zeigen();
}

void Tabellenschritt::redo() {
    if (m_schonGetan) {
        m_schonGetan = false;
        return;
    }
    redoChange(m_editor, m_aenderung);
    m_zeigen();
}

int Tabellenschritt::id() const {
    return m_art == Art::Sonstige ? -1 : kZellschritt;
}

bool Tabellenschritt::mergeWith(const QUndoCommand* spaeter) {
    const auto* schritt = static_cast<const Tabellenschritt*>(spaeter);
    if (m_art != Art::Eingabe || schritt->m_art != Art::Verlassen ||
        !mergeChanges(m_aenderung, schritt->m_aenderung)) {
        return false;
    }
    // Typing a cell's own text again and leaving it changes nothing worth a step.
    setObsolete(changesNothing(m_aenderung));
    return true;
}

} // namespace jurix
