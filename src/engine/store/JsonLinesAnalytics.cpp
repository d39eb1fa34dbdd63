#include "engine/store/JsonLinesAnalytics.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

std::string JsonLinesAnalytics::JsonString(std::string_view text) {
    std::string json = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            case '\b':
                json += "\\b";
                break;
            case '\f':
                json += "\\f";
                break;
            default:
                if (u < 0x20) {
                    json += fmt::format("\\u{:04x}", u);
                } else if (u >= 0x80) {
                    const std::size_t length = Utf8SequenceLength(text.substr(i));
                    if (length == 0) {
                        json += "\\ufffd";
                        ++i;
                        continue;
                    }
                    json.append(text.substr(i, length));
                    i += length;
                    continue;
                } else {
                    json += c;
                }
        }
        ++i;
    }
    json += '"';
    return json;
}

std::string JsonLinesAnalytics::ToJson(std::string_view time, std::string_view name,
                                       const AnalyticsParameters& parameters) {
    std::string json = "{";
    if (!time.empty())
        json += "\"time\":" + JsonString(time) + ",";
    json += "\"event\":" + JsonString(name) + ",\"parameters\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            json += ',';
        json += JsonString(parameters[i].first) + ":";
        if (const auto* number = std::get_if<std::int64_t>(&parameters[i].second))
            json += std::to_string(*number);
        else
            json += JsonString(std::get<std::string>(parameters[i].second));
    }
    json += "}}";
    return json;
}

std::filesystem::path JsonLinesAnalytics::BesideStore(const std::filesystem::path& storeFile) {
    return storeFile.parent_path() / "analytics.jsonl";
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string time;
    if (Clock* clock = GetServices().clock) {
        const LocalDateTime now = clock->Now();
        time = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                           now.minute, now.second);
    }
    const std::string line = ToJson(time, name, parameters) + "\n";

    // Opened for each event, so a file that was missing or locked for one event does not stop the next.
    std::ofstream out(m_File, std::ios::binary | std::ios::app);
    if (out)
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (out)
        out.flush();
    if (!out && !m_FailureLogged) {
        m_FailureLogged = true;
        LogError("Analytics: cannot write to " + m_File.string() +
                 "; events that cannot be written are dropped");
    }
}

}  // namespace engine
