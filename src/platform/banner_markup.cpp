#include "platform/banner_markup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace varlemo {
namespace {

using Text = std::u32string;

// The page's characters; a byte that starts no valid UTF-8 sequence stands for itself.
Text Decode(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    bool valid = length > 0 && i + length <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next >> 6) == 2;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      text.push_back(0xDC00 + lead);  // a code the reader never takes for markup
      ++i;
      continue;
    }
    text.push_back(c);
    i += static_cast<size_t>(length);
  }
  return text;
}

// White space as the reader knows it: the C0 spaces, next line, and Unicode's separators.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

char32_t Lower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c == 0x212A) return 'k';  // the Kelvin sign lowers to a Latin letter
  return c;
}

bool ParseNumber(const Text& digits, int base, uint32_t& value) {
  if (digits.empty() || digits.size() > 8) return false;
  value = 0;
  for (char32_t c : digits) {
    const char32_t l = Lower(c);
    int digit = -1;
    if (l >= '0' && l <= '9') digit = static_cast<int>(l - '0');
    if (base == 16 && l >= 'a' && l <= 'f') digit = static_cast<int>(l - 'a' + 10);
    if (digit < 0 || digit >= base) return false;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  return true;
}

// The markup as the rich-text reader walks it.
class Reader {
 public:
  explicit Reader(Text text) : text_(std::move(text)) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char32_t Next() { return text_[pos_++]; }
  bool Sees(char32_t c, size_t ahead = 0) const {
    return pos_ + ahead < text_.size() && text_[pos_ + ahead] == c;
  }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(text_[pos_]) && text_[pos_] != 0x2029) ++pos_;
  }
  void SkipPast(char32_t c) {
    while (!AtEnd())
      if (Next() == c) return;
  }
  // Past the next "-->", or to the end.
  void SkipComment() {
    while (!AtEnd()) {
      if (Sees('-') && Sees('-', 1) && Sees('>', 2)) {
        pos_ += 3;
        return;
      }
      ++pos_;
    }
  }

  // A character reference after "&": a numeric one decoded, any other left as "&" and read on
  // as text (no named reference stands for a letter or digit).
  Text Reference() {
    const size_t start = pos_;
    size_t length = 0;
    bool ended = false;
    while (!AtEnd()) {
      const char32_t c = Next();
      if (IsSpace(c) || pos_ - start > 9) break;
      if (c == ';') {
        ended = true;
        break;
      }
      ++length;
    }
    const bool complete = ended || (AtEnd() && pos_ - start <= 9);
    if (complete && length > 1 && text_[start] == '#') {
      Text digits = text_.substr(start + 1, length - 1);
      int base = 10;
      if (!digits.empty() && Lower(digits[0]) == 'x') {
        digits.erase(0, 1);
        base = 16;
      }
      uint32_t value = 0;
      if (ParseNumber(digits, base, value)) return Text(1, static_cast<char32_t>(value));
    }
    pos_ = start;
    return U"&";
  }

  // A word: quoted, or up to white space, "<", ">", "=" or "/>".
  Text Word() {
    Text word;
    if (Sees('"')) {
      ++pos_;
      while (!AtEnd()) {
        const char32_t c = Next();
        if (c == '"') break;
        if (c == '&')
          word += Reference();
        else
          word += c;
      }
    } else if (Sees('\'')) {
      ++pos_;
      while (!AtEnd()) {
        const char32_t c = Next();
        if (c == '\'' && text_.size() > 1 && text_[pos_ - 2] != '\\') break;
        word += c;
      }
    } else {
      while (!AtEnd()) {
        const char32_t c = text_[pos_];
        if (c == '>' || (c == '/' && Sees('>', 1)) || c == '<' || c == '=' || IsSpace(c)) break;
        ++pos_;
        if (c == '&')
          word += Reference();
        else
          word += c;
      }
    }
    return word;
  }

  // The attributes after a tag's name, read only to find where the tag ends.
  void SkipAttributes() {
    while (!AtEnd()) {
      SkipSpace();
      if (Sees('>') || Sees('/')) return;
      if (Word().empty()) return;
      SkipSpace();
      if (Sees('=')) {
        ++pos_;
        SkipSpace();
        Word();
      }
    }
  }

  // To the tag's ">"; whether a "/" came first.
  bool FinishTag() {
    bool selfClosed = false;
    while (!AtEnd() && !Sees('>')) selfClosed = Next() == '/' || selfClosed;
    if (!AtEnd()) ++pos_;
    return selfClosed;
  }

  bool NextIsSpace() const { return !AtEnd() && IsSpace(text_[pos_]); }

 private:
  Text text_;
  size_t pos_ = 0;
};

std::string Name(const Text& word) {
  std::string name;
  for (char32_t c : word) name += c < 0x80 ? static_cast<char>(Lower(c)) : '\x80';
  return name;
}

Text Lowered(Text word) {
  for (char32_t& c : word) c = Lower(c);
  return word;
}

Text Trimmed(const Text& word) {
  size_t begin = 0, end = word.size();
  while (begin < end && IsSpace(word[begin])) ++begin;
  while (end > begin && IsSpace(word[end - 1])) --end;
  return word.substr(begin, end - begin);
}

bool OneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsVoid(const std::string& name) {
  return OneOf(name, {"img", "hr", "br", "meta"});
}

// How the reader displays an element; what it calls a block decides where a paragraph ends.
enum class Display { kInline, kBlock, kTable, kNone };

Display DisplayOf(const std::string& name) {
  if (OneOf(name, {"blockquote", "body", "caption", "center", "dd", "div", "dl", "dt",
                   "h1",         "h2",   "h3",      "h4",     "h5", "h6",  "hr", "li",
                   "ol",         "p",    "pre",     "qt",     "td", "th",  "ul"}))
    return Display::kBlock;
  if (OneOf(name, {"table", "tbody", "tfoot", "thead", "tr"})) return Display::kTable;
  if (OneOf(name, {"head", "link", "meta", "script", "style", "title"})) return Display::kNone;
  return Display::kInline;
}

// Whether the reader lets an element stand inside its parent; one that may not leaves the
// parent, and the parent's parent in turn, until it may. That is how a new cell closes the
// cell before it, a new row the row before it with its cells, and a new term of a definition
// list the one before it, without their end tags.
bool AllowedIn(const std::string& name, const std::string& parent) {
  if (name == "dd" || name == "dt") return parent == "dl";
  if (name == "tr") return OneOf(parent, {"table", "thead", "tbody", "tfoot"});
  if (name == "td" || name == "th") return parent == "tr";
  if (OneOf(name, {"thead", "tbody", "tfoot", "caption"})) return parent == "table";
  if (name == "body" || name == "qt") return parent != "head";
  return true;
}

// What the bounds count: the nesting of tables and of blocks that indent or frame.
bool IsCountedBlock(const std::string& name) {
  return OneOf(name, {"table", "div", "ul", "ol", "blockquote", "dl"});
}

// The elements open at a point of the page, outermost first, with what they count: the chain
// of parents that the reader gives the next element, built by the reader's rules.
class OpenElements {
 public:
  // A start tag; an element that holds nothing (self-closed, or one that never has content)
  // still finds its place, and so closes what the reader closes for it, but stays open for
  // nothing.
  void Open(const Text& word, bool holdsNothing) {
    const std::string name = Name(word);
    if (name.empty()) return;
    // A cell outside a row, or a row outside a table, opens the row and table it needs; the
    // reader gives these no display of their own, so they never hide what they hold.
    if (name == "td" && !Inside("tr")) {
      Push(U"table", "table", Display::kInline);
      Push(U"tr", "tr", Display::kInline);
    }
    if (name == "tr" && !Inside("table")) Push(U"table", "table", Display::kInline);
    size_t parents = stack_.size();
    if (name == "p") {
      // A paragraph in a paragraph, even under its inline elements, follows it instead.
      size_t block = parents;
      while (block > 0 && stack_[block - 1].display != Display::kBlock) --block;
      if (block > 0 && stack_[block - 1].name == "p") parents = block;
    }
    if ((name == "p" || name == "li") && parents > 0 && stack_[parents - 1].name == name) --parents;
    while (parents > 0 && !AllowedIn(name, stack_[parents - 1].name)) --parents;
    stack_.resize(parents);
    if (holdsNothing || IsVoid(name)) return;
    // Everything inside an element that is not displayed is not displayed either, and so is
    // never a block that a paragraph could end.
    const bool hidden = !stack_.empty() && stack_.back().display == Display::kNone;
    Push(Lowered(word), name, hidden ? Display::kNone : DisplayOf(name));
  }
  void Close(const Text& word) {
    const Text tag = Lowered(word);
    for (size_t i = stack_.size(); i-- > 0;)
      if (stack_[i].tag == tag) return stack_.resize(i);
  }
  int DeepestTables() const { return deepestTables_; }
  int DeepestBlocks() const { return deepestBlocks_; }
  int Deepest() const { return deepest_; }

 private:
  struct Element {
    Text tag;
    std::string name;
    Display display;
    int tables;
    int blocks;
  };
  bool Inside(std::string_view name) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [&](const Element& e) { return e.name == name; });
  }
  void Push(Text tag, const std::string& name, Display display) {
    const int tables = (stack_.empty() ? 0 : stack_.back().tables) + (name == "table" ? 1 : 0);
    const int blocks = (stack_.empty() ? 0 : stack_.back().blocks) + (IsCountedBlock(name) ? 1 : 0);
    stack_.push_back(Element{std::move(tag), name, display, tables, blocks});
    deepestTables_ = std::max(deepestTables_, tables);
    deepestBlocks_ = std::max(deepestBlocks_, blocks);
    deepest_ = std::max(deepest_, static_cast<int>(stack_.size()));
  }

  std::vector<Element> stack_;
  int deepestTables_ = 0, deepestBlocks_ = 0, deepest_ = 0;
};

}  // namespace

bool BannerNestingWithinBounds(std::string_view html, std::string* why) {
  Reader reader(Decode(html));
  OpenElements open;
  while (!reader.AtEnd()) {
    const char32_t c = reader.Next();
    if (c == '&') {
      reader.Reference();
      continue;
    }
    if (c != '<') continue;
    reader.SkipSpace();
    if (reader.Sees('!')) {
      reader.Next();
      if (reader.Sees('-') && reader.Sees('-', 1)) {
        reader.Next();
        reader.Next();
        reader.SkipComment();
      } else {
        reader.SkipPast('>');
      }
      continue;
    }
    if (reader.Sees('/')) {
      reader.Next();
      const Text name = Trimmed(reader.Word());
      reader.SkipPast('>');
      open.Close(name);
      continue;
    }
    const Text name = reader.Word();
    if (reader.NextIsSpace()) reader.SkipAttributes();
    const bool selfClosed = reader.FinishTag();
    open.Open(name, selfClosed);
    if (open.DeepestTables() > kMaxBannerTableDepth) {
      if (why) *why = "tables nested deeper than " + std::to_string(kMaxBannerTableDepth);
      return false;
    }
    if (open.DeepestBlocks() > kMaxBannerBlockDepth) {
      if (why) *why = "blocks nested deeper than " + std::to_string(kMaxBannerBlockDepth);
      return false;
    }
    if (open.Deepest() > kMaxBannerElementDepth) {
      if (why) *why = "elements nested deeper than " + std::to_string(kMaxBannerElementDepth);
      return false;
    }
  }
  return true;
}

}  // namespace varlemo
