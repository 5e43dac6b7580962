#pragma once

/// The book is for browsing, or for choosing whose stones to ask the clan for: a monster's, or anyone's.
enum class eHeroBookMode { Book = 1, SelectNormal = 2, SelectAll = 3 };
