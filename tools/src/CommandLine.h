#pragma once
// The options of one sub-command: "--name value" pairs and "--flag" switches, checked against the names the
// command knows, so a typo is an error rather than silently ignored.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace datatool {

class CommandLine {
public:
    // Throws DataError on an unknown option or a value option without its value.
    CommandLine(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                const std::set<std::string>& flags);

    bool Has(const std::string& name) const;
    std::optional<std::string> Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // A whole number in [minimum, maximum]; throws DataError otherwise.
    long long Number(const std::string& name, long long fallback, long long minimum, long long maximum) const;

private:
    std::map<std::string, std::string> m_Values;
    std::set<std::string> m_Flags;
};

}  // namespace datatool
