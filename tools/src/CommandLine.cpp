/*
 * Sorts a sub-command's arguments into values and flags by the names the caller passes, then
 * answers lookups from those two containers. A repeated option keeps its last value. Numbers are
 * checked only when Number is called.
 */
#include "CommandLine.h"

#include <charconv>

#include "DataError.h"

namespace datatool {

CommandLine::CommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (valueOptions.count(arg)) {
            if (i + 1 >= args.size()) {
                throw DataError("option " + arg + " needs a value");
            }
            // The next argument is taken as it stands, even one that begins with dashes.
            m_Values[arg] = args[++i];
        } else if (flags.count(arg)) {
            m_Flags.insert(arg);
        } else {
            throw DataError("unknown option " + arg);
        }
    }
}

bool CommandLine::Has(const std::string& name) const {
    return m_Flags.count(name) || m_Values.count(name);
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    const auto it = m_Values.find(name);
    if (it == m_Values.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string CommandLine::ValueOr(const std::string& name, const std::string& fallback) const {
    return Value(name).value_or(fallback);
}

long long CommandLine::Number(const std::string& name, long long fallback, long long minimum,
                              long long maximum) const {
    const auto text = Value(name);
    if (!text) {
        // The fallback is not held against the limits.
        return fallback;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // yields 12 but leaves the x and is refused. Overflow and an empty value show up in error.
    if (error != std::errc() || end != text->data() + text->size() || value < minimum || value > maximum) {
        throw DataError("option " + name + " wants a whole number from " + std::to_string(minimum) + " to " +
                        std::to_string(maximum) + ", not '" + *text + "'");
    }
    return value;
}

}  // namespace datatool
