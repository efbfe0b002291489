// SPDX-License-Identifier: MIT
#include "texts/panel.h"

#include <cmath>

#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/notes.h"
#include "texts/words.h"

namespace {

// The registers a key's notes read, in KeyFacts' order; the rest of the
// three are unused.
std::array<std::optional<Quantity>, 3> registersRead(Quantity q) {
    // For L and C the notes also read the partner register and F, which land in slots 1 and 2; any
    // other quantity reads only its own register and leaves two slots unread.
    switch (q) {
    case Quantity::L: return {Quantity::L, Quantity::C, Quantity::F};
    case Quantity::C: return {Quantity::C, Quantity::L, Quantity::F};
    default: return {q, std::nullopt, std::nullopt};
    }
}

}  // namespace

// The braces value-initialise all three register slots to zero, so unread slots always hold the
// same value and never make two facts for the same key compare unequal.
KeyFacts keyFactsOf(const CalculatorState& state, Quantity q, bool rangeChecked, char separator, Language language) {
    KeyFacts facts{q, {}, rangeChecked, separator, language};
    const auto read = registersRead(q);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i]) facts.registers[i] = registerOf(state, *read[i]);
    return facts;
}

// Each fact goes back into its own register of a default state, so describeQuantityBoth sees only
// what the facts carry and a memo hit matches a fresh call.
KeyNote keyNoteOf(const KeyFacts& facts) {
    // A state that holds the facts and nothing else: the notes cannot read
    // what the facts leave out.
    CalculatorState held;
    const auto read = registersRead(facts.quantity);
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i]) registerOf(held, *read[i]) = facts.registers[i];
    auto [tip, spoken] =
        describeQuantityBoth(held, facts.quantity, facts.rangeChecked, facts.separator, facts.language);
    return {std::move(tip), std::move(spoken)};
}

const KeyNote& KeyNoteMemo::noteOf(const KeyFacts& facts) {
    auto& made = made_[indexOf(facts.quantity)];
    // Each quantity has one slot, and its note is remade only when the facts differ; a re-emplace
    // destroys the old note, so the returned reference lasts until the next call for the same
    // quantity.
    if (!made || !(made->first == facts)) made.emplace(facts, keyNoteOf(facts));
    return made->second;
}

Panel panelOf(const PanelInputs& in, KeyNoteMemo& memo) {
    Panel panel;
    renderPanel(in, memo, panel);
    return panel;
}

// Fields are assigned in place rather than the panel being rebuilt, so strings reuse their
// capacity and fields not assigned here keep their old contents.
void renderPanel(const PanelInputs& in, KeyNoteMemo& memo, Panel& panel) {
    const char sep = in.separator;
    const Language language = in.language;
    panel.readout = in.readout;
    panel.rangeChecked = in.rangeChecked;
    for (const QuantitySpec& row : QuantityTable) {
        const Quantity q = row.quantity;
        const int i = indexOf(q);
        panel.captions[i] = captionOf(q, in.rangeChecked, language);
        panel.spokenNames[i] = keySpokenName(quantityKey(q), in.rangeChecked, sep, language);
        panel.known[i] = registerKnown(registerOf(in.state, q));
        const KeyNote& note = memo.noteOf(keyFactsOf(in.state, q, in.rangeChecked, sep, language));
        panel.keyNotes[i] = note.tip;
        panel.keyNotesSpoken[i] = note.spoken;
    }
    panel.pending = describePending(in.state, sep);
    panel.pendingSpoken = spokenPending(in.state, sep, language);
    panel.readoutNote = readoutNote(in.subject, sep, language);
    panel.readoutNoteSpoken = readoutNoteSpoken(in.subject, in.readout, sep, language);
    panel.readoutValue = readoutValue(in.subject, sep, language);
    // These read panel.readoutNote, panel.pending and the spoken texts set just above, so they
    // must stay after those lines or they would use the previous render's text.
    panel.readoutTip = readoutTip(panel.readoutNote, panel.pending, panel.readout, language);
    panel.readoutDescription = readoutDescription(panel.readoutNote, panel.pending, panel.readout, language);
    panel.spokenState = spokenState(panel.readout, panel.readoutNoteSpoken, panel.pendingSpoken, sep, language);
    panel.warns = in.refused || readoutWarns(in.subject);
    // A refusal takes the warning over a warning note; with neither, the text is cleared so that
    // the last press's warning does not stay on a reused panel.
    if (in.refused)
        panel.warning = refusalText(*in.refused, sep, language);
    else if (panel.warns)
        panel.warning = panel.readoutNote;
    else
        panel.warning.clear();
}
