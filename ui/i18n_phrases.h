// The phrase tables of English and German, the language pack made of them and the
// choice of its language by the setting.
#pragma once

#include <cstdint>

#include "ui/i18n.h"

// {English, German, none}; English first, so it is the fallback.
extern const i18n_lang* const i18n_language_pack[];
extern const i18n_lang i18n_lang_en;
extern const i18n_lang i18n_lang_de;
extern const i18n_phrase i18n_phrases_en[];
extern const i18n_phrase i18n_phrases_de[];
constexpr uint32_t I18N_PHRASE_COUNT = 37;

// Installs i18n_language_pack and picks the language of the setting: 0 English,
// 1 German, any other value English.
void i18n_phrases_select_language(uint16_t setting);
