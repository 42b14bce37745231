// Translations of the fixed texts of the dialogs and settings screens, looked up by
// their English wording; the current language falls back to English, then to the id.
#pragma once

#include <cstdint>

struct i18n_phrase {
  const char* msg_id;       // the English wording, the key
  const char* translation;  // none: skipped by the lookup
};

enum i18n_plural_category : uint8_t {
  I18N_PLURAL_ZERO = 0,
  I18N_PLURAL_ONE = 1,
  I18N_PLURAL_TWO = 2,
  I18N_PLURAL_FEW = 3,
  I18N_PLURAL_MANY = 4,
  I18N_PLURAL_OTHER = 5,
};
constexpr uint32_t I18N_PLURAL_CATEGORIES = 6;

// Phrase tables end with a phrase whose two fields are none.
struct i18n_lang {
  const char* name;
  const i18n_phrase* singulars;
  const i18n_phrase* plurals[I18N_PLURAL_CATEGORIES];
  uint8_t (*plural_rule)(int32_t num);
};


// One when |num| is 1, other otherwise.
uint8_t i18n_plural_rule_one_other(int32_t num);

// Installs the pack and makes its first language current: 0; -1 for none or an empty pack.
int i18n_init(const i18n_lang* const* pack);
// 0 when the pack has a language of that name (it becomes current), else -1.
int i18n_set_locale(const char* name);
// The text to show for the id; never none.
const char* i18n_get_text(const char* msg_id);
const char* i18n_get_text_plural(const char* msg_id, int32_t num);
void i18n_reset();
// The current language's name, or none.
const char* i18n_get_current_locale();
