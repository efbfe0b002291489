// SPDX-License-Identifier: MIT
#include "calculator/notes.h"

#include <exception>

#include "calculator/key_table.h"

namespace {

// The operand as "Копировать" copies it: a typed number without its
// trailing separator.
std::string operandText(const TaggedValue& operand, char separator) {
    std::string text = operand.asText(separator);
    if (operand.kind() == TaggedValue::Kind::Text && text.size() > 1 && text.back() == separator) text.pop_back();
    return text;
}

}  // namespace

std::string describePending(const CalculatorState& state, char separator) {
    try {
        const auto* op = std::get_if<Operation>(&state.lastOperation);
        if (state.operandCount < 1 || !op || *op == Operation::Equals) return {};
        const std::string operand = operandText(state.accumulator, separator);
        if (operand.empty()) return {};
        return operand + ' ' + std::string(specOf(operatorKey(*op)).caption);
    } catch (const std::exception&) {
        return {};
    }
}

std::string readoutTip(std::string_view note, std::string_view pending) {
    std::string tip(note);
    if (!pending.empty()) {
        if (!tip.empty()) tip += '\n';
        tip += "Ожидает второго числа: ";
        tip += pending;
    }
    return tip;
}

std::string readoutDescription(std::string_view note, std::string_view pending) {
    std::string description = "Индикатор";
    if (!note.empty()) {
        description += ", ";
        description += note;
    }
    if (!pending.empty()) {
        description += ", ожидает: ";
        description += pending;
    }
    return description;
}
