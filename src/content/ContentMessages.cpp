/*
 * Joins file, entry, field and problem into one line of text and keeps it until WriteTo sends it
 * to the log as a warning.
 */
#include "content/ContentMessages.h"

#include "engine/Log.h"

namespace tf {

void ContentMessages::Add(std::string_view file, std::string_view entry, std::string_view field,
                          std::string_view what) {
    std::string line(file);
    // An empty entry or field drops out with its separator, so a file-wide problem reads "file:
    // what".
    if (!entry.empty()) {
        line += ": ";
        line += entry;
    }
    if (!field.empty()) {
        line += ": field \"";
        line += field;
        line += '"';
    }
    line += ": ";
    line += what;
    // One line, whatever the names quoted in it hold (a name written with "\n" in it).
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    lines.push_back(std::move(line));
}

void ContentMessages::AddUnplayable(std::string_view file, std::string_view entry, std::string_view field,
                                    std::string_view what) {
    Add(file, entry, field, what);
    // Copied after Add has finished the line, so both lists hold the same text.
    unplayable.push_back(lines.back());
}

void ContentMessages::WriteTo(Log& log) const {
    for (const std::string& l : lines) log.Warning(l);
}

}  // namespace tf
