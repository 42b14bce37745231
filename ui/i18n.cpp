/*
 * Resolves message ids to text by linear search through the phrase tables of an installed pack.
 * Singular and plural lookups share one template and differ only in how they pick a language's
 * table. Two file-level pointers hold the state: i18n_init sets both, and without it, or after
 * i18n_reset, lookups return the id itself.
 */
#include "ui/i18n.h"

#include <cstring>

namespace {

// Only pointers are kept, so the pack and its tables must outlive their use here.
const i18n_lang* const* i18n_pack;
const i18n_lang* i18n_current;

const char* Lookup(const i18n_phrase* table, const char* msg_id) {
  if (table == nullptr) return nullptr;
  // An entry with just one null field is skipped; it does not end the table.
  for (uint32_t n = 0; table[n].msg_id != nullptr || table[n].translation != nullptr; ++n) {
    const i18n_phrase& phrase = table[n];
    if (phrase.msg_id != nullptr && phrase.translation != nullptr && std::strcmp(phrase.msg_id, msg_id) == 0) {
      return phrase.translation;
    }
  }
  return nullptr;
}

const i18n_phrase* PluralTable(const i18n_lang* lang, int32_t num) {
  if (lang->plural_rule == nullptr) return nullptr;
  uint8_t category = lang->plural_rule(num);
  // An out-of-range category yields no table, so Translate falls back.
  return category < I18N_PLURAL_CATEGORIES ? lang->plurals[category] : nullptr;
}

// Current language first, then the pack's first language, then the id itself.
template <typename TableOf>
const char* Translate(const char* msg_id, TableOf table_of) {
  if (msg_id == nullptr) return "";
  if (i18n_current != nullptr) {
    if (const char* text = Lookup(table_of(i18n_current), msg_id)) return text;
  }
  if (i18n_pack != nullptr && i18n_pack[0] != i18n_current) {
    if (const char* text = Lookup(table_of(i18n_pack[0]), msg_id)) return text;
  }
  return msg_id;
}

}  // namespace

uint8_t i18n_plural_rule_one_other(int32_t num) {
  // Negating as unsigned avoids overflow for INT32_MIN; -1 becomes 1.
  uint32_t i = num < 0 ? 0u - static_cast<uint32_t>(num) : static_cast<uint32_t>(num);
  uint32_t v = 0;  // visible fraction digits of an integer
  return i == 1 && v == 0 ? I18N_PLURAL_ONE : I18N_PLURAL_OTHER;
}

int i18n_init(const i18n_lang* const* pack) {
  if (pack == nullptr || pack[0] == nullptr) return -1;
  i18n_pack = pack;
  i18n_current = pack[0];
  return 0;
}

int i18n_set_locale(const char* name) {
  if (i18n_pack == nullptr || name == nullptr) return -1;
  // The pack must end with a null pointer; an unknown name leaves the current language unchanged.
  for (uint32_t n = 0; i18n_pack[n] != nullptr; ++n) {
    if (i18n_pack[n]->name != nullptr && std::strcmp(i18n_pack[n]->name, name) == 0) {
      i18n_current = i18n_pack[n];
      return 0;
    }
  }
  return -1;
}

const char* i18n_get_text(const char* msg_id) {
  return Translate(msg_id, [](const i18n_lang* lang) { return lang->singulars; });
}

const char* i18n_get_text_plural(const char* msg_id, int32_t num) {
  // On fallback, the first language's own plural rule picks the category again.
  return Translate(msg_id, [num](const i18n_lang* lang) { return PluralTable(lang, num); });
}

void i18n_reset() {
  i18n_pack = nullptr;
  i18n_current = nullptr;
}

const char* i18n_get_current_locale() { return i18n_current != nullptr ? i18n_current->name : nullptr; }
