// Builds user-interface configuration words: pages, elements and attributes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CfgAttr {
  uint8_t id;
  std::vector<uint16_t> data;
};

inline CfgAttr NumAttr(uint8_t id, uint16_t value) { return {id, {value}}; }

// A text packed two bytes to a word, low byte first, with its ending zero byte.
inline std::vector<uint16_t> PackText(const std::string& text) {
  std::vector<uint16_t> words(text.size() / 2 + 1, 0);
  for (size_t n = 0; n < text.size(); ++n) {
    words[n / 2] = static_cast<uint16_t>(words[n / 2] | static_cast<uint8_t>(text[n]) << (8 * (n % 2)));
  }
  return words;
}

inline CfgAttr TextAttr(uint8_t id, const std::string& text) { return {id, PackText(text)}; }

struct CfgElement {
  uint16_t type;
  std::vector<uint16_t> fixed;  // e4 onward
  std::vector<CfgAttr> attrs;
};

// An element with `fixed_words` fixed words, e4 = 10 * (type + 1) to tell them apart.
inline CfgElement Element(uint16_t type, size_t fixed_words, std::vector<CfgAttr> attrs = {}) {
  CfgElement e{type, std::vector<uint16_t>(fixed_words, 0), std::move(attrs)};
  if (!e.fixed.empty()) e.fixed[0] = static_cast<uint16_t>(10 * (type + 1));
  return e;
}

struct CfgPage {
  std::vector<uint16_t> fixed{0};  // p4 (access code) onward
  std::vector<CfgAttr> attrs;
  std::vector<CfgElement> elements;
};

struct CfgWords {
  std::vector<uint16_t> words;                 // W, P, records
  std::vector<size_t> page_at;                 // index of each page record
  std::vector<std::vector<size_t>> element_at; // index of each element record
  std::vector<std::vector<size_t>> attr_at;    // index of each page attribute header
};

inline void PutAttrs(std::vector<uint16_t>& w, const std::vector<CfgAttr>& attrs, std::vector<size_t>* at) {
  for (const CfgAttr& a : attrs) {
    if (at != nullptr) at->push_back(w.size());
    w.push_back(static_cast<uint16_t>(a.id << 8 | (a.data.size() & 0xFF)));
    w.insert(w.end(), a.data.begin(), a.data.end());
  }
}

inline CfgWords BuildConfig(const std::vector<CfgPage>& pages) {
  CfgWords c;
  c.words = {0, static_cast<uint16_t>(pages.size())};
  for (const CfgPage& p : pages) {
    c.page_at.push_back(c.words.size());
    c.words.insert(c.words.end(), {0xEEEE, static_cast<uint16_t>(p.elements.size()),
                                   static_cast<uint16_t>(p.attrs.size()), static_cast<uint16_t>(p.fixed.size())});
    c.words.insert(c.words.end(), p.fixed.begin(), p.fixed.end());
    c.attr_at.emplace_back();
    PutAttrs(c.words, p.attrs, &c.attr_at.back());
    c.element_at.emplace_back();
    for (const CfgElement& e : p.elements) {
      c.element_at.back().push_back(c.words.size());
      c.words.insert(c.words.end(), {e.type, 0xEEEE, static_cast<uint16_t>(e.attrs.size()),
                                     static_cast<uint16_t>(e.fixed.size())});
      c.words.insert(c.words.end(), e.fixed.begin(), e.fixed.end());
      PutAttrs(c.words, e.attrs, nullptr);
    }
  }
  c.words[0] = static_cast<uint16_t>(c.words.size() - 1);
  return c;
}
