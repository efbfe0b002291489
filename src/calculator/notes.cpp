// SPDX-License-Identifier: MIT
#include "calculator/notes.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "calculator/key_table.h"
#include "engine/panel.h"
#include "quantities/spoken.h"

namespace {

// The operand as "Копировать" copies it: a typed number without its
// trailing separator.
std::string operandText(const TaggedValue& operand, char separator) {
    // A typed number ending in the separator loses that separator, so "12," copies as "12"; a lone
    // separator is kept because the text must be longer than one character.
    std::string text = operand.asText(separator);
    if (operand.kind() == TaggedValue::Kind::Text && text.size() > 1 && text.back() == separator) text.pop_back();
    return text;
}

}  // namespace

namespace {

// The first operand and the operator key of the pending operation, if any.
std::optional<std::pair<std::string, Key>> pendingOperation(const CalculatorState& state, char separator) {
    // Any std::exception raised while reading the operand counts as no pending operation, so the
    // texts built from it come out empty instead of failing.
    try {
        const auto* op = std::get_if<Operation>(&state.lastOperation);
        // Nothing is pending before the first operand, when the last operation is not an
        // Operation, or when it was Equals.
        if (state.operandCount < 1 || !op || *op == Operation::Equals) return std::nullopt;
        std::string operand = operandText(state.accumulator, separator);
        // An operand with no text is treated as no pending operation.
        if (operand.empty()) return std::nullopt;
        return std::pair{std::move(operand), operatorKey(*op)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::string calculationLine(const Session::Calculation& calculation, char separator) {
    // Builds "first caption second = result" from the operator key's caption; any std::exception
    // yields an empty line.
    try {
        return operandText(calculation.first, separator) + ' ' +
               std::string(specOf(operatorKey(calculation.op)).caption) + ' ' +
               operandText(calculation.second, separator) + " = " + operandText(calculation.result, separator);
    } catch (const std::exception&) {
        return {};
    }
}

std::string describePending(const CalculatorState& state, char separator) {
    const auto pending = pendingOperation(state, separator);
    // The operand followed by the operator key's caption, or an empty string when nothing is
    // pending.
    return pending ? pending->first + ' ' + std::string(specOf(pending->second).caption) : std::string();
}

std::string spokenPending(const CalculatorState& state, char separator) {
    const auto pending = pendingOperation(state, separator);
    // The same pair in words for speech: the operand through spokenNumber, then the key's spoken
    // name.
    return pending ? spokenNumber(pending->first, separator) + ' ' + std::string(specOf(pending->second).spoken)
                   : std::string();
}

std::string spokenAfterPress(const Panel& panel, std::string_view pendingSpoken, bool operationWaits, char separator) {
    // Precedence: a waiting operation, when the caller says one applies and it has text, then the
    // readout's spoken note, and only then the readout number read aloud.
    if (operationWaits && !pendingSpoken.empty()) return "ожидает " + std::string(pendingSpoken);
    if (!panel.readoutNoteSpoken.empty()) return panel.readoutNoteSpoken;
    return spokenNumber(panel.readout, separator);
}

std::string spokenState(const Panel& panel, std::string_view pendingSpoken, char separator) {
    // The note stands in for the number when there is one; a pending operation is appended after a
    // comma.
    std::string state =
        panel.readoutNoteSpoken.empty() ? spokenNumber(panel.readout, separator) : panel.readoutNoteSpoken;
    if (!pendingSpoken.empty()) state += ", ожидает " + std::string(pendingSpoken);
    return state;
}

namespace {

// The parts the readout's texts tell, in order, each only when it has
// something to tell.
std::vector<std::string> readoutParts(std::string_view note, std::string_view pending, std::string_view readout) {
    std::vector<std::string> parts;
    if (!note.empty()) parts.emplace_back(note);
    if (!pending.empty()) parts.push_back("Ожидает второго числа: " + std::string(pending));
    // The whole number is added only when the readout text is longer than ReadoutShownWhole
    // characters.
    if (readout.size() > ReadoutShownWhole) parts.push_back("Число целиком: " + std::string(readout));
    return parts;
}

}  // namespace

std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout) {
    std::string tip;
    // The parts are joined by newlines with none before the first, so no parts gives an empty tip.
    for (const std::string& part : readoutParts(note, pending, readout)) {
        if (!tip.empty()) tip += '\n';
        tip += part;
    }
    return tip;
}

std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout) {
    std::string description = "Индикатор";
    // Each part follows ". ", so a note "X" alone gives "Индикатор. X", and no parts leaves just
    // "Индикатор".
    for (const std::string& part : readoutParts(note, pending, readout))
        description += ". " + part;
    return description;
}
