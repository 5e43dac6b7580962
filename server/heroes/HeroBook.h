#pragma once

struct CHeroData;

namespace server {

class Player;

/// Marks the costume that the hero wears as collected, so that the hero book keeps it when hero or costume is gone.
void NoteInBook(Player& player, const CHeroData& hero);

}  // namespace server
