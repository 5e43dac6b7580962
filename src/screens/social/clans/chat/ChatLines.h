#pragma once

#include <optional>
#include <string>

#include "data/SessionData.h"

/// How chat lines are kept and read.
namespace ChatLines {

/// Appends the new lines, lets known ones take the latest counts, and drops the requests that are fulfilled.
void Merge(RecordList<CClanChatData>& stored, const RecordList<CClanChatData>& received);

/// The lines to show, each linked to its neighbours.
RecordList<CClanChatData> Thread(RecordList<CClanChatData> lines, bool requestsOnly);

/// "$7" is sticker 7.
std::optional<int> StickerOf(const CClanChatData& line);
/// The finished text of an announcement; nothing for what a player typed.
std::optional<std::string> AnnouncementOf(const CClanChatData& line);

}  // namespace ChatLines
