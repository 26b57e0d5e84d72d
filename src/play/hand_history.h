#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varlemo {

class Client;
class TableCore;

// The hand history of the stay at the table: every hand's score sheet (the eight lists of the
// score board) in the INI file info.qz in the program's folder, one section "juNum:<n>" per
// hand, with keys "count( k )" (the number of lines of list k) and "count( k )( j )" (line j).
// Reading trims the lines, so lines of spaces come back as one space and leading spaces are
// lost. Both routines ignore their errors step by step.

// Stores the eight lists as hand n, in one write of the file; a save that fails is logged,
// one line a save.
void SaveHandRecord(Client& client, int16_t n);
// Puts hand n back into the eight lists (hand 0 does nothing), reading the file once: lists
// are cut or padded with " " lines to the stored count, then filled; the first list without a
// count ends the load, leaving it and the later ones as they were.
void LoadHandRecord(Client& client, int16_t n);

// The whole part of a stored count, or nothing for a text that is no number or does not fit
// a 16-bit count.
std::optional<int16_t> StoredCount(const std::string& text);

}  // namespace varlemo
