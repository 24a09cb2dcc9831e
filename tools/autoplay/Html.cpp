// The report as one HTML page with everything inside it (styles, the chart as a data: URL), so that it
// opens from any folder in any browser.
#include <cstdio>
#include <string>

#include "tools/autoplay/Aims.h"
#include "tools/autoplay/Report.h"

namespace Autoplay {

namespace {

// Turns each three bytes into four digits of 6 bits. A last group of one or two bytes is padded
// with '=': the single byte 0x4D becomes "TQ==".
std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes need 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero bits; the digits made only of such bits are replaced by
        // '=' below.
        const unsigned n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

// Works on one character at a time, so the '&' of an entity it has just written is not escaped
// again. Single quotes stay as they are: the result suits element text and attributes in double
// quotes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// `format` must take exactly one double. Text beyond 31 characters is cut off.
std::string Number(double v, const char* format = "%.1f") {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Rounds to whole percent, so 0.804 shows as "80 %" although it lies above 0.8.
std::string Share(double share) {
    return Number(share * 100.0, "%.0f") + " %";
}

// Puts `text` in as it is, so that callers can pass entities such as the check mark; names and
// other free text must go through Escaped first.
std::string Cell(const std::string& text, const char* cls = nullptr) {
    return cls ? "<td class=\"" + std::string(cls) + "\">" + text + "</td>" : "<td>" + text + "</td>";
}

std::string AimsTable(const Report& r) {
    std::string html = "<h2>Aims</h2>\n<table>\n<tr><th>aim</th><th>verdict</th><th>detail</th></tr>\n";
    for (const Aim& aim : ContentAims()) {
        const AimVerdict v = Judge(aim, r);
        html += "<tr>" + Cell(Escaped(aim.name + ": " + aim.what)) +
                Cell(v.met ? "met" : "NOT met", v.met ? "met" : "failed") + Cell(Escaped(v.detail)) +
                "</tr>\n";
    }
    return html + "</table>\n";
}

// The heading and the rows are built apart, so a new column has to go into both at the same
// position. The aims' columns agree because both loops walk the same table.
std::string LevelsTable(const Report& r) {
    std::string html =
        "<h2>Levels</h2>\n<p>One row per level; an aim's column says whether it holds on that level.</p>\n"
        "<table "
        "class=\"numbers\">\n<tr><th>level</th><th>course</th><th>plays</th><th>median</th><th>p90</"
        "th><th>1st</th>"
        "<th>2nd</th><th>3rd</th><th>no finish</th><th>most firsts</th>";
    for (const Aim& aim : ContentAims()) html += "<th>" + Escaped(aim.name) + "</th>";
    html += "</tr>\n";
    for (const LevelRow& l : r.levels) {
        html += "<tr>" + Cell(std::to_string(l.level)) + Cell(Escaped(l.name)) +
                Cell(std::to_string(l.plays)) + Cell(Number(l.median) + " s") + Cell(Number(l.p90) + " s");
        for (double place : l.places) html += Cell(Share(place));
        html += Cell(Escaped(l.bestPolicy) + " " + Share(l.bestShare));
        for (const Aim& aim : ContentAims()) {
            // Asks the per-level test directly, even for an aim with an overall function, so each
            // aim needs one: calling an empty std::function throws.
            const bool holds = aim.holdsOn(l);
            html += Cell(holds ? "&#10003;" : "&#10007;", holds ? "met" : "failed");
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string PolicyTable(const Report& r) {
    std::string html =
        "<h2>Lab policies and DNA</h2>\n<table>\n<tr><th>name</th><th>plays</th><th>first</th>"
        "<th>levels played</th><th>levels with &gt; 80 % first</th></tr>\n";
    // Policies and DNA share one table and one row type; the loop goes over pointers, so neither
    // list is copied.
    for (const auto* rows : {&r.policies, &r.dna})
        for (const ShareRow& s : *rows)
            html += "<tr>" + Cell(Escaped(s.name)) + Cell(std::to_string(s.plays)) +
                    Cell(Share(s.firstShare)) + Cell(std::to_string(s.levelsPlayed)) +
                    Cell(std::to_string(s.levelsOver80)) + "</tr>\n";
    return html + "</table>\n";
}

}  // namespace

// The chart must be PNG data, as the image's URL declares that type. The style rule for the second
// column keeps course names left-aligned in the levels table and has to follow if that column
// moves.
std::string ToHtml(const Report& r, const std::vector<std::uint8_t>& chartPng) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>GenoSprint balance report</title>\n<style>\n"
        "body{font-family:sans-serif;margin:2em;color:#222;max-width:1320px}\n"
        "table{border-collapse:collapse;margin-bottom:2em}\n"
        "td,th{border:1px solid #ccc;padding:3px 8px;text-align:left}\n"
        "table.numbers td{text-align:right}\ntable.numbers td:nth-child(2){text-align:left}\n"
        ".met{background:#e6f4e6}\n.failed{background:#fbe3e3}\n"
        "img{max-width:100%}\n</style>\n</head>\n<body>\n<h1>GenoSprint balance report</h1>\n<p>" +
        std::to_string(r.plays) + " plays through the real game, headless, in " + Number(r.seconds) +
        " s.</p>\n<img alt=\"Finish time and places per level\" src=\"data:image/png;base64," +
        Base64(chartPng) + "\">\n";
    html += AimsTable(r) + LevelsTable(r) + PolicyTable(r);
    return html + "</body>\n</html>\n";
}

}  // namespace Autoplay
