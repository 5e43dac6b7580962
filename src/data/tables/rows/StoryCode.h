#pragma once

#include "data/tables/LocalizedText.h"

/// One step of a story or tutorial script.
struct StoryCode {
    JSON_FIELDS(Text, so_sid, so_sort, so_group, so_act_type, so_act_value, so_actor, so_actor_direction);
    LOCALIZED_COLUMNS(so_message);
    JSON_FIELDS(Text, so_background, so_msg_align, so_position, so_command, so_arrow_offset, so_arrow_flip);
    /// A field that the step adds to the next request.
    JSON_FIELDS(Text, so_savepacket_code, so_savepacket_field, so_savepacket_value);
    /// "Y" blocks input, and waits for a reply, respectively.
    JSON_FIELDS(Text, so_blcoker, so_check_packet);
};
