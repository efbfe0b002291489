// SPDX-License-Identifier: MIT
#include "texts/notes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/entry.h"
#include "engine/operators.h"
#include "engine/readout_text.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/panel.h"
#include "texts/phrases.h"
#include "texts/spoken.h"
#include "texts/words.h"

namespace {

// The operand as "Копировать" copies it: a typed number without its
// trailing separator.
std::string operandText(const TaggedValue& operand, char separator) {
    std::string text = operand.asText(separator);
    // Only a Text operand is trimmed, and only when it is longer than one character and ends in
    // the separator. Typed "12," becomes "12", while a lone "," stays as it is.
    if (operand.kind() == TaggedValue::Kind::Text && text.size() > 1 && text.back() == separator) text.pop_back();
    return text;
}

// keyWordsOf is called here without a language, unlike the spoken words that cancelled and
// spokenPending fetch with one.
std::string operatorCaption(Operation op) { return std::string(keyWordsOf(operatorKey(op)).caption); }

// The first operand and the operator of an operation, if the operand can be
// written.
std::optional<std::pair<std::string, Operation>> writtenOperation(const std::optional<WaitingOperation>& waiting,
                                                                  char separator) {
    // Any of these yields nullopt: no waiting operation, an operand that writes as empty, or an
    // asText that throws. Callers then show no pending part at all, rather than a half-written
    // one.
    if (!waiting) return std::nullopt;
    try {
        std::string operand = operandText(waiting->first, separator);
        if (operand.empty()) return std::nullopt;
        return std::pair{std::move(operand), waiting->op};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::pair<std::string, Operation>> pendingOperation(const CalculatorState& state, char separator) {
    // describePending and spokenPending both read the waiting operation through here, so both drop
    // it in the same cases.
    return writtenOperation(waitingOperation(state), separator);
}

std::string letter(Quantity q) { return std::string(letterOf(q)); }

// The words of one language and the user's separator, which every sentence
// below is made with.
struct Wording {
    Language language;
    char separator;
    // This initializer reads `language`, which is declared above it. Members are initialized in
    // declaration order, so `p` must stay below `language`. `p` refers to the language's phrase
    // set; Wording keeps no copies of the phrases.
    const Phrases& p = phrasesOf(language);

    // "F = 5,032921 МГц": a register to its seven digits, in the unit its
    // key showed.
    std::string stated(const StoredValue& r, bool rangeChecked) const {
        // rangeChecked picks the unit the key showed, and registerWithUnit writes the register to
        // its seven digits.
        return letter(r.quantity) + " = " + registerWithUnit(r.value, r.quantity, rangeChecked, separator, language);
    }
    // "F 5 целых 33 тысячных мегагерца": the register to the digits an ear
    // takes in at once, not the readout's cut.
    std::string spokenStated(const StoredValue& r) const {
        // The register is turned into SI units first, and spokenQuantity then says it to
        // SpokenDigits digits.
        return letter(r.quantity) + ' ' +
               spokenQuantity(inSiUnits(r.value, r.quantity), r.quantity, SpokenDigits, separator, language);
    }
    std::string pairOf(Quantity first, Quantity second) const {
        return letter(first) + std::string(p.pairAnd) + letter(second);
    }
    std::string quote(std::string_view excerpt) const { return quoted(excerpt, language); }
    // Where the value came from, as the note and the tape say it: "с
    // индикатора", "вставлено «4u7»".
    std::string source(const Origin& origin) const {
        // An empty pasted text means the value was taken from the readout. Otherwise the source
        // reads as the pasted phrase, a space, and the quoted paste.
        return origin.pasted.empty() ? std::string(p.fromReadout) : std::string(p.pasted) + ' ' + quote(origin.pasted);
    }
    // Why no formula took registers that are known: "U и R разных знаков".
    // Spoken, the same words follow a comma instead of a colon.
    std::string whyNoFormula(const std::vector<Blocked>& blocked, std::string_view lead) const {
        std::string signs, small;
        // Each blocked pair goes to one of two lists. Pairs whose registers had opposite signs go
        // to `signs`; all others go to `small`, as pairs whose product was too small. Within a
        // list, pairs are joined by ", ".
        for (const Blocked& b : blocked) {
            std::string& list = b.oppositeSigns ? signs : small;
            if (!list.empty()) list += ", ";
            list += pairOf(b.first, b.second);
        }
        std::string why;
        if (!signs.empty()) why = signs + std::string(p.oppositeSigns);
        // When both lists have entries, the small-product reason follows the sign reason after ";
        // ".
        if (!small.empty())
            why += (why.empty() ? "" : "; ") + std::string(p.productOf) + small + std::string(p.tooSmall);
        // With nothing blocked the result is empty and carries no lead. Otherwise it is the lead,
        // the reasons, then the noFormula phrase. Written notes pass ": " as the lead; spoken ones
        // pass ", ".
        return why.empty() ? why : std::string(lead) + why + std::string(p.noFormula);
    }
    // What the user had given a key that computed instead: "набранное 12",
    // "вставленное «4u7»"; for speech without the quotation marks.
    std::string givenWords(const NotTaken& given, bool forEar) const {
        // The given text is appended verbatim. Only a pasted value is quoted, and only when forEar
        // is false.
        if (!given.pasted) return std::string(p.theTyped) + given.given;
        return std::string(p.thePasted) + (forEar ? given.given : quote(given.given));
    }
    // Why a key took the readout that the key before it showed: the pairs
    // it computes from were not known. "для расчёта нужны две известные из
    // R, U, P".
    std::string twoNeeded(Quantity q) const {
        std::string others;
        // Walks QuantityTable in its own order and keeps every quantity that appears on either
        // side of any guard of q. The letters therefore follow the table rather than the guards,
        // and a quantity found in several guards is listed once.
        for (const QuantitySpec& row : QuantityTable) {
            const GuardTable& guards = guardsOf(q);
            const bool partner = std::any_of(guards.begin(), guards.end(), [&](const Guard& g) {
                return g.first == row.quantity || g.second == row.quantity;
            });
            if (!partner) continue;
            if (!others.empty()) others += ", ";
            others += row.letter;
        }
        return std::string(p.needTwoOf) + others;
    }
    std::string whyTaken(const QuantityTaken& t, std::string_view lead) const {
        std::string why = whyNoFormula(t.blocked, lead);
        // The two-needed reason is added only when the value was shown by another key. It follows
        // the blocked reasons after "; ", or opens with the lead when there are none.
        if (t.ofAnotherKey) why += (why.empty() ? std::string(lead) : std::string("; ")) + twoNeeded(t.taken.quantity);
        return why;
    }
    // The operation a quantity or dB key did away with: "; 12 − отменено",
    // spoken ". 12 минус отменено".
    std::string cancelled(const std::optional<WaitingOperation>& dropped, bool forEar) const {
        // Goes through writtenOperation, so an operand that cannot be written drops the whole
        // cancelled part.
        const auto written = writtenOperation(dropped, separator);
        if (!written) return {};
        const std::string op = forEar ? std::string(keyWordsOf(operatorKey(written->second), language).spoken)
                                      : operatorCaption(written->second);
        const std::string number = forEar ? spokenNumber(written->first, separator, language) : written->first;
        // The written form starts with "; " and the spoken form with ". ", so either can be
        // appended straight after a note. tapeAside relies on that two-character start.
        return (forEar ? ". " : "; ") + number + ' ' + op + std::string(p.cancelled);
    }
    std::string levelValue(const LevelComputed& level) const {
        // The level is written to seven digits here. TapeLineOf instead writes the readout's
        // rounded level.
        return writeDigits(level.decibels, 7, separator) + ' ' + std::string(p.decibelSymbol);
    }
};

std::string pasteNote(const NumberPasted& pasted, const Wording& w) {
    const PastedNumber& number = pasted.number;
    // A paste that is not described gives no note at all.
    if (!number.described()) return {};
    std::string given;
    // A part code appears as its quoted excerpt, with a "-" put before it when the readout starts
    // with one. Any other paste appears as its written number, prefix symbol and unit symbol. That
    // branch dereferences writtenUnit, so such a paste needs one.
    if (number.multiplier) {
        given = (number.readout.starts_with('-') ? "-" : "") + w.quote(number.excerpt);
    } else {
        given = number.written + ' ' + std::string(prefixSymbol(number.prefixPower, w.language)) +
                std::string(wordsOf(specOf(*number.writtenUnit).unit, w.language).symbol);
    }
    std::string readout = number.readout;
    // Both sides are negated together, so whether they match is unchanged by the turned sign.
    if (pasted.signTurned) {
        given = negated(given);
        readout = negated(readout);
    }
    const std::string shown =
        number.shownAs ? readout + ' ' + std::string(unitSymbolOf(*number.shownAs, pasted.rangeChecked, w.language))
                       : readout;
    // When the given text equals the shown text it appears once; otherwise the note reads "given =
    // shown".
    std::string note = given == shown ? shown : given + " = " + shown;
    // A part code names no quantity: the key it is pressed for decides.
    if (number.multiplier) note += w.p.multiplier;
    return note;
}

struct NoteOf {
    const Wording& w;

    // The written note for each kind of outcome. Calculated and QuantityForgotten give an empty
    // note.
    std::string operator()(const QuantityComputed& c) const {
        std::string note =
            w.stated(c.result, c.rangeChecked) + std::string(w.p.from) + w.pairOf(c.first.quantity, c.second.quantity);
        // When the outcome carries a frequency, it is stated after the pair in F's own units.
        if (c.frequency) note += "; " + w.stated({Quantity::F, *c.frequency}, c.rangeChecked);
        // Names what the user had given the key and says that the key computed instead.
        if (c.notTaken)
            note += "; " + w.givenWords(*c.notTaken, false) + std::string(w.p.notTaken) + letter(c.result.quantity) +
                    std::string(w.p.notTakenEnd);
        return note + w.cancelled(c.dropped, false);
    }
    std::string operator()(const QuantityTaken& t) const {
        // Reads as the value, then its source, then any reasons with ": " as the lead, then a
        // cancelled operation.
        return w.stated(t.taken, t.rangeChecked) + ", " + w.source(t.origin) + w.whyTaken(t, ": ") +
               w.cancelled(t.dropped, false);
    }
    std::string operator()(const QuantitySet& s) const {
        // A set value keeps its source in brackets after the set phrase.
        return w.stated(s.set, s.rangeChecked) + ", " + std::string(w.p.set) + " (" + w.source(s.origin) + ")" +
               w.cancelled(s.dropped, false);
    }
    std::string operator()(const LevelComputed& l) const {
        // The power or voltage phrase follows the seven-digit level.
        return w.levelValue(l) + std::string(l.powerRatio ? w.p.powerRatio : w.p.voltageRatio) +
               w.cancelled(l.dropped, false);
    }
    std::string operator()(const NumberPasted& p) const { return pasteNote(p, w); }
    std::string operator()(const MainRowDigitsOff&) const { return std::string(w.p.mainRowDigits); }
    std::string operator()(const Calculated&) const { return {}; }
    std::string operator()(const QuantityForgotten&) const { return {}; }
};

struct SpokenNoteOf {
    const Wording& w;
    std::string_view readout;

    // Says the same outcomes to a screen reader. Unlike the written note, it omits the
    // tuned-circuit frequency.
    std::string operator()(const QuantityComputed& c) const {
        const Quantity q = c.result.quantity;
        std::string spoken =
            w.spokenStated(c.result) + std::string(w.p.from) + w.pairOf(c.first.quantity, c.second.quantity);
        if (c.notTaken)
            spoken += ". " + w.givenWords(*c.notTaken, true) + std::string(w.p.notTakenSpoken) + letter(q) +
                      std::string(w.p.notTakenSpokenEnd);
        return spoken + w.cancelled(c.dropped, true);
    }
    std::string operator()(const QuantityTaken& t) const {
        // Only the kind of source is said, not the pasted text itself. Reasons take ", " as their
        // lead.
        return w.spokenStated(t.taken) + ", " + std::string(t.origin.pasted.empty() ? w.p.fromReadout : w.p.pasted) +
               w.whyTaken(t, ", ") + w.cancelled(t.dropped, true);
    }
    std::string operator()(const QuantitySet& s) const {
        return w.spokenStated(s.set) + ", " + std::string(w.p.set) + w.cancelled(s.dropped, true);
    }
    std::string operator()(const LevelComputed& l) const {
        // The level is spoken from the readout's text, not from the stored decibels. agreeing
        // picks the one, few or many form of the decibel word to match that number.
        return spokenNumber(readout, w.separator, w.language) + ' ' +
               std::string(
                   agreeing(readout, w.separator, w.p.decibelOne, w.p.decibelFew, w.p.decibelMany, w.language)) +
               std::string(l.powerRatio ? w.p.powerRatioSpoken : w.p.voltageRatio) + w.cancelled(l.dropped, true);
    }
    std::string operator()(const NumberPasted& p) const {
        if (!p.number.described()) return {};
        // A paste with no quantity shown is said as a bare number.
        if (!p.number.shownAs) return std::string(w.p.pasted) + ' ' + spokenNumber(readout, w.separator, w.language);
        const Quantity q = *p.number.shownAs;
        // Parses the readout back with the user's separator, then turns it from the shown unit
        // into SI before speaking it as a quantity.
        const double value = shownInSiUnits(readDouble(readout, w.separator), q, p.rangeChecked);
        return std::string(w.p.pasted) + ' ' + spokenQuantity(value, q, SpokenDigits, w.separator, w.language);
    }
    std::string operator()(const MainRowDigitsOff&) const { return {}; }
    std::string operator()(const Calculated&) const { return {}; }
    std::string operator()(const QuantityForgotten&) const { return {}; }
};

struct TapeLineOf {
    const Wording& w;

    // Each tape line writes its operands as the copy command would. NumberPasted and
    // MainRowDigitsOff give no line.
    std::string operand(const TaggedValue& value) const { return operandText(value, w.separator); }
    std::string operator()(const Calculated& c) const {
        // The line reads as the first operand, the operator's caption, the second operand, " = "
        // and the result.
        return operand(c.first) + ' ' + operatorCaption(c.op) + ' ' + operand(c.second) + " = " + operand(c.result);
    }
    std::string operator()(const QuantityComputed& c) const {
        // The result comes first, then the two registers it came from, in brackets and each with
        // its unit.
        std::string line = w.stated(c.result, c.rangeChecked) + " (" + w.stated(c.first, c.rangeChecked) + ", " +
                           w.stated(c.second, c.rangeChecked) + ")";
        if (c.frequency) line += "; " + w.stated({Quantity::F, *c.frequency}, c.rangeChecked);
        return line;
    }
    std::string operator()(const QuantityTaken& t) const {
        return w.stated(t.taken, t.rangeChecked) + " (" + w.source(t.origin) + ")";
    }
    std::string operator()(const QuantitySet& s) const {
        // ":=" marks a register given a value directly rather than computed.
        return letter(s.set.quantity) +
               " := " + registerWithUnit(s.set.value, s.set.quantity, s.rangeChecked, w.separator, w.language) + " (" +
               std::string(w.p.set) + ")";
    }
    std::string operator()(const QuantityForgotten& f) const { return letter(f.quantity) + std::string(w.p.forgotten); }
    std::string operator()(const LevelComputed& l) const {
        // The level as the readout rounds it, its one decimal always
        // written: "6,0" on the tape where the readout shows [6]. A level
        // too small for that decimal is shown whole, and written so here.
        const bool belowTheCut = l.shown != 0 && std::fabs(l.shown) < 0.1;
        return std::string(w.p.decibelSymbol) + ": " +
               (belowTheCut ? writeSingle(static_cast<float>(l.shown), w.separator)
                            : writeFixed(l.shown, 1, w.separator)) +
               std::string(l.powerRatio ? w.p.powerRatioTape : w.p.voltageRatioTape) + l.ratio + ")";
    }
    std::string operator()(const NumberPasted&) const { return {}; }
    std::string operator()(const MainRowDigitsOff&) const { return {}; }
};

// A note is no press: a value it cannot write leaves it empty.
template <typename Visitor, typename Variant>
std::string said(Visitor visitor, const Variant& what) {
    // Any std::exception thrown while writing yields an empty string. Exceptions of other types
    // are not caught here.
    try {
        return std::visit(visitor, what);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string describePending(const CalculatorState& state, char separator) {
    const auto pending = pendingOperation(state, separator);
    // The pending part is the operand and the operator's caption, separated by a space, or empty
    // when nothing can be written.
    return pending ? pending->first + ' ' + operatorCaption(pending->second) : std::string();
}

std::string spokenPending(const CalculatorState& state, char separator, Language language) {
    const auto pending = pendingOperation(state, separator);
    // The spoken form says the operand through spokenNumber and the operator through its spoken
    // word in the given language.
    return pending ? spokenNumber(pending->first, separator, language) + ' ' +
                         std::string(keyWordsOf(operatorKey(pending->second), language).spoken)
                   : std::string();
}

std::string readoutNote(const ReadoutSubject& subject, char separator, Language language) {
    const Wording w{language, separator};
    // A missing subject gives an empty note without building any text.
    return subject ? said(NoteOf{w}, *subject) : std::string();
}

bool readoutWarns(const ReadoutSubject& subject) {
    if (!subject) return false;
    // A warning is raised by a value the key did not take, by blocked pairs, by another key's
    // shown value, or by a dropped operation. Pastes and all remaining kinds never warn.
    if (const auto* c = std::get_if<QuantityComputed>(&*subject)) return c->notTaken || c->dropped;
    if (const auto* t = std::get_if<QuantityTaken>(&*subject))
        return !t->blocked.empty() || t->ofAnotherKey || t->dropped;
    if (const auto* s = std::get_if<QuantitySet>(&*subject)) return s->dropped.has_value();
    if (const auto* l = std::get_if<LevelComputed>(&*subject)) return l->dropped.has_value();
    return false;
}

std::string readoutNoteSpoken(const ReadoutSubject& subject, std::string_view readout, char separator,
                              Language language) {
    const Wording w{language, separator};
    return subject ? said(SpokenNoteOf{w, readout}, *subject) : std::string();
}

std::string readoutValue(const ReadoutSubject& subject, char separator, Language language) {
    // Gives only the value, without source or reasons. A failed write, or any other kind of
    // subject, gives an empty string.
    if (!subject) return {};
    const Wording w{language, separator};
    try {
        if (const auto* c = std::get_if<QuantityComputed>(&*subject))
            return registerWithUnit(c->result.value, c->result.quantity, c->rangeChecked, separator, language);
        if (const auto* t = std::get_if<QuantityTaken>(&*subject))
            return registerWithUnit(t->taken.value, t->taken.quantity, t->rangeChecked, separator, language);
        if (const auto* s = std::get_if<QuantitySet>(&*subject))
            return registerWithUnit(s->set.value, s->set.quantity, s->rangeChecked, separator, language);
        if (const auto* l = std::get_if<LevelComputed>(&*subject)) return w.levelValue(*l);
    } catch (const std::exception&) {}
    return {};
}

std::string tapeLine(const Outcome& outcome, char separator, Language language) {
    const Wording w{language, separator};
    return said(TapeLineOf{w}, outcome);
}

std::string tapeAside(const Outcome& outcome, char separator, Language language) {
    const Wording w{language, separator};
    std::string aside;
    // Fills the aside when a computed value set aside what the user had given.
    if (const auto* computed = std::get_if<QuantityComputed>(&outcome); computed && computed->notTaken)
        aside = letter(computed->result.quantity) + ": " + w.givenWords(*computed->notTaken, false) +
                std::string(w.p.notTakenTape);
    // The operation a quantity or dB key cancelled: "12 - отменено".
    const std::optional<WaitingOperation> dropped = std::visit(
        [](const auto& o) -> std::optional<WaitingOperation> {
            if constexpr (requires { o.dropped; })
                return o.dropped;
            else
                return std::nullopt;
        },
        outcome);
    if (std::string cancelled = w.cancelled(dropped, false); !cancelled.empty())
        aside += aside.empty() ? cancelled.substr(2) : cancelled;
    return aside;
}

std::string tapeLine(const Refusal& refusal, char separator, Language language) {
    const Phrases& p = phrasesOf(language);
    try {
        const std::vector<TaggedValue>& given = refusal.operands;
        // These two shapes are written with their operands. Any other shape, or an operand that
        // throws while being written, falls through to the texts below.
        if (refusal.kind == Refusal::Kind::DivisionByZero && given.size() == 2)
            return operandText(given[0], separator) + ' ' + operatorCaption(Operation::Divide) + ' ' +
                   operandText(given[1], separator) + ": " + std::string(p.divisionRefused);
        if (refusal.kind == Refusal::Kind::InvalidArgument && given.size() == 1)
            return std::string(p.decibelSymbol) + ' ' + operandText(given[0], separator) + ": " +
                   std::string(p.levelRefused);
    } catch (const std::exception&) {}
    // The box's help with what is understood belongs to the moment of the
    // paste; the journal keeps what was refused.
    if (refusal.kind == Refusal::Kind::PasteNotUnderstood)
        return std::string(p.notUnderstood) + quoted(refusal.text, language);
    // Every other refusal is journalled with the same text its box shows.
    return refusalText(refusal, separator, language);
}

std::string spokenAside(const Outcome& outcome, Language language) {
    const Phrases& p = phrasesOf(language);
    // Only a forgotten register and the digits-off outcome are announced; every other outcome says
    // nothing here.
    if (const auto* f = std::get_if<QuantityForgotten>(&outcome)) return letter(f->quantity) + std::string(p.forgotten);
    if (std::holds_alternative<MainRowDigitsOff>(outcome)) return std::string(p.mainRowDigitsSpoken);
    return {};
}

std::string spokenAfterPress(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                             bool operationWaits, char separator, Language language) {
    // While an operation waits, only the pending operation is said. Otherwise the note is said,
    // and when there is no note, the readout's number.
    if (operationWaits && !pendingSpoken.empty())
        return std::string(phrasesOf(language).pending) + std::string(pendingSpoken);
    if (!noteSpoken.empty()) return std::string(noteSpoken);
    return spokenNumber(readout, separator, language);
}

std::string spokenState(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                        char separator, Language language) {
    // Unlike spokenAfterPress, this says both parts: the note (or the readout's number when there
    // is no note), then the pending operation after a comma.
    std::string state = noteSpoken.empty() ? spokenNumber(readout, separator, language) : std::string(noteSpoken);
    if (!pendingSpoken.empty()) state += ", " + std::string(phrasesOf(language).pending) + std::string(pendingSpoken);
    return state;
}

namespace {

// The parts the readout's texts tell, in order, each only when it has
// something to tell.
std::vector<std::string> readoutParts(std::string_view note, std::string_view pending, std::string_view readout,
                                      const Phrases& p) {
    std::vector<std::string> parts;
    if (!note.empty()) parts.emplace_back(note);
    if (!pending.empty()) parts.push_back(std::string(p.waitsFor) + std::string(pending));
    // The whole number is added only when the readout is longer than ReadoutShownWhole characters.
    if (readout.size() > ReadoutShownWhole) parts.push_back(std::string(p.wholeNumber) + std::string(readout));
    return parts;
}

}  // namespace

std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout, Language language) {
    std::string tip;
    for (const std::string& part : readoutParts(note, pending, readout, phrasesOf(language))) {
        // Tooltip parts are joined by newlines, with none before the first part.
        if (!tip.empty()) tip += '\n';
        tip += part;
    }
    return tip;
}

std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout,
                               Language language) {
    const Phrases& p = phrasesOf(language);
    // The description always starts with the readout phrase, and each part follows after ". ".
    std::string description(p.readout);
    for (const std::string& part : readoutParts(note, pending, readout, p))
        description += ". " + part;
    return description;
}
