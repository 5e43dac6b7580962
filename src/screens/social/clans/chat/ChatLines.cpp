/*
 * Maintains the stored chat and works out what each line is. Received lines go through Merge into
 * the store, and Thread then picks and links those to show. StickerOf and AnnouncementOf read a
 * single line and return nothing when it is of another kind.
 */
#include "screens/social/clans/chat/ChatLines.h"

#include <algorithm>
#include <sstream>

#include "data/rules/ClanRules.h"
#include "shell/GetString.h"

namespace ChatLines {

void Merge(RecordList<CClanChatData>& stored, const RecordList<CClanChatData>& received) {
    for (const auto& line : received) {
        // The search covers lines added earlier in this loop, so a serial that comes twice in one
        // batch is stored once.
        const auto twin =
            std::ranges::find_if(stored, [&](const auto& known) { return known->cc_sid == line->cc_sid; });
        if (twin == stored.end()) {
            stored.push_back(line);
            continue;
        }
        (*twin)->cc_need = line->cc_need;
        (*twin)->cc_fill = line->cc_fill;
        (*twin)->cc_req_value = line->cc_req_value;
    }
    // Runs after the counts are updated, so a request leaves with the very batch that fills it: 10
    // of 10 goes, 9 of 10 stays.
    std::erase_if(stored, [](const auto& line) {
        return line->cc_type == "REQ" && Util::ToInt(line->cc_fill, -1) >= Util::ToInt(line->cc_need, -1);
    });
}

RecordList<CClanChatData> Thread(RecordList<CClanChatData> lines, bool requestsOnly) {
    if (requestsOnly) std::erase_if(lines, [](const auto& line) { return line->cc_type != "REQ"; });
    // Links are set after filtering, so neighbours are the lines actually shown. They live in the
    // records and describe the list of the latest call.
    for (size_t index = 0; index < lines.size(); ++index) {
        lines[index]->prev = index > 0 ? lines[index - 1].Owner() : nullptr;
        lines[index]->next = index + 1 < lines.size() ? lines[index + 1].Owner() : nullptr;
    }
    return lines;
}

std::optional<int> StickerOf(const CClanChatData& line) {
    if (!line.cc_message.Str().starts_with('$')) return std::nullopt;
    // Text after the "$" that is not a number becomes 0 and fails the range check, so such a line
    // is treated as ordinary text.
    const int number = Util::ToInt(line.cc_message.Str().substr(1), 0);
    return number >= 1 && number <= ClanRules::kStickers ? std::optional(number) : std::nullopt;
}

std::optional<std::string> AnnouncementOf(const CClanChatData& line) {
    if (line.cc_message == ClanRules::kSpoilsLine) return "[FFFF00]" + GetString("MSG_CLAN_REWARD_MESSAGE") + "[-]";
    // A line that came without a format has the default, "0".
    if (line.cc_format.IsEmpty() || line.cc_format == "0") return std::nullopt;

    FormatArgs arguments;
    // The added comma keeps an empty last argument: "a," becomes "a,," and gives "a" and "", where
    // getline alone would stop after "a".
    std::istringstream parts(line.cc_message.Str() + ",");
    for (std::string part; std::getline(parts, part, ',');) arguments.emplace_back(part);
    return GetString(line.cc_format, arguments);
}

}  // namespace ChatLines
