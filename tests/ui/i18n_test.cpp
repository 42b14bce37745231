// The phrase tables and the lookup: language choice, fallbacks and failure answers.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "ui/i18n.h"
#include "ui/i18n_phrases.h"

namespace {

class Translate : public ::testing::Test {
 protected:
  void TearDown() override { i18n_reset(); }
};

size_t Count(const i18n_phrase* table) {
  size_t n = 0;
  while (table[n].msg_id != nullptr || table[n].translation != nullptr) ++n;
  return n;
}

TEST_F(Translate, TablesHoldTheSamePhrasesInOrder) {
  ASSERT_EQ(Count(i18n_phrases_en), I18N_PHRASE_COUNT);
  ASSERT_EQ(Count(i18n_phrases_de), I18N_PHRASE_COUNT);
  for (size_t n = 0; n < I18N_PHRASE_COUNT; ++n) {
    EXPECT_STREQ(i18n_phrases_en[n].translation, i18n_phrases_en[n].msg_id) << n;
    EXPECT_STREQ(i18n_phrases_de[n].msg_id, i18n_phrases_en[n].msg_id) << n;
  }
  EXPECT_STREQ(i18n_phrases_en[0].msg_id, "Wrong!");
  EXPECT_STREQ(i18n_phrases_en[36].msg_id, "Signal level");
  ASSERT_EQ(i18n_language_pack[0], &i18n_lang_en);
  ASSERT_EQ(i18n_language_pack[1], &i18n_lang_de);
  EXPECT_EQ(i18n_language_pack[2], nullptr);
  EXPECT_STREQ(i18n_lang_en.name, "en");
  EXPECT_STREQ(i18n_lang_de.name, "de");
}

TEST_F(Translate, GermanTextsAreUtf8) {
  i18n_phrases_select_language(1);
  struct Case {
    const char* id;
    const char* text;
  } cases[] = {
      {"Close", "Schlie\xC3\x9F" "en"},
      {"Parity", "Parit\xC3\xA4t"},
      {"Touch: %s", "Ber\xC3\xBChren: %s"},
      {"Temperature offset C\xC2\xB0", "Temperatur-Offset C\xC2\xB0"},
      {"SW / HW Info", "SW/HW-Info"},
      {"RTC (32KHz crystal): %s", "RTC (32-kHz-Kristall): %s"},
      {"FAIL", "SCHEITERN"},
      {"Baudrate", "Baudrate"},
  };
  for (const Case& k : cases) EXPECT_STREQ(i18n_get_text(k.id), k.text) << k.id;
}

TEST_F(Translate, LanguageSettingChoosesTheTexts) {
  struct Case {
    uint16_t setting;
    const char* password;
    const char* wrong;
    const char* locale;
  } cases[] = {
      {0, "Enter password", "Wrong!", "en"},
      {1, "Passwort eingeben", "Falsch!", "de"},
      {2, "Enter password", "Wrong!", "en"},
      {0xFFFF, "Enter password", "Wrong!", "en"},
  };
  for (const Case& k : cases) {
    i18n_phrases_select_language(k.setting);
    EXPECT_STREQ(i18n_get_text("Enter password"), k.password) << k.setting;
    EXPECT_STREQ(i18n_get_text("Wrong!"), k.wrong) << k.setting;
    EXPECT_STREQ(i18n_get_current_locale(), k.locale) << k.setting;
    // A text in neither table comes back as itself.
    const char* id = "EEPROM: %s";
    EXPECT_EQ(i18n_get_text(id), id) << k.setting;
  }
  // A new start in German after one in English, and back.
  i18n_phrases_select_language(1);
  i18n_phrases_select_language(0);
  EXPECT_STREQ(i18n_get_text("Close"), "Close");
}

// A small pack: the first language knows "a" and "b"; the second lacks "a", has an empty
// entry for "b" before its own, and a phrase without id.
const i18n_phrase kFirst[] = {{"a", "A1"}, {"b", "B1"}, {nullptr, nullptr}};
const i18n_phrase kSecond[] = {{nullptr, "no id"}, {"b", nullptr}, {"b", "B2"}, {nullptr, nullptr}};
const i18n_phrase kOne[] = {{"item", "one item"}, {nullptr, nullptr}};
const i18n_phrase kOther[] = {{"item", "many items"}, {nullptr, nullptr}};
const i18n_lang kLangFirst = {"first", kFirst, {nullptr, kOne, nullptr, nullptr, nullptr, kOther},
                              i18n_plural_rule_one_other};
const i18n_lang kLangSecond = {"second", kSecond, {}, nullptr};
const i18n_lang kLangNoTables = {"bare", nullptr, {}, i18n_plural_rule_one_other};
const i18n_lang* const kPack[] = {&kLangFirst, &kLangSecond, &kLangNoTables, nullptr};

TEST_F(Translate, LookupFallsBackToTheFirstLanguageThenTheId) {
  ASSERT_EQ(i18n_init(kPack), 0);
  EXPECT_STREQ(i18n_get_current_locale(), "first");
  ASSERT_EQ(i18n_set_locale("second"), 0);
  EXPECT_STREQ(i18n_get_text("b"), "B2");  // an entry without translation is passed over
  EXPECT_STREQ(i18n_get_text("a"), "A1");  // from the first language
  const char* unknown = "zzz";
  EXPECT_EQ(i18n_get_text(unknown), unknown);
  ASSERT_EQ(i18n_set_locale("bare"), 0);
  EXPECT_STREQ(i18n_get_text("b"), "B1");
  EXPECT_STREQ(i18n_get_text(nullptr), "");
}

TEST_F(Translate, FailureAnswers) {
  const char* id = "Enter password";
  // Nothing installed.
  EXPECT_EQ(i18n_get_current_locale(), nullptr);
  EXPECT_EQ(i18n_set_locale("en"), -1);
  EXPECT_EQ(i18n_get_text(id), id);
  EXPECT_EQ(i18n_get_text_plural(id, 1), id);

  const i18n_lang* const empty[] = {nullptr};
  EXPECT_EQ(i18n_init(nullptr), -1);
  EXPECT_EQ(i18n_init(empty), -1);
  EXPECT_EQ(i18n_get_current_locale(), nullptr);

  ASSERT_EQ(i18n_init(i18n_language_pack), 0);
  ASSERT_EQ(i18n_set_locale("de"), 0);
  // A failing call changes nothing.
  EXPECT_EQ(i18n_init(empty), -1);
  EXPECT_EQ(i18n_set_locale("fr"), -1);
  EXPECT_EQ(i18n_set_locale(nullptr), -1);
  EXPECT_STREQ(i18n_get_current_locale(), "de");
  EXPECT_STREQ(i18n_get_text(id), "Passwort eingeben");

  i18n_reset();
  EXPECT_EQ(i18n_get_current_locale(), nullptr);
  EXPECT_EQ(i18n_get_text(id), id);
}

TEST_F(Translate, PluralCategoriesAndLookup) {
  struct Case {
    int32_t n;
    uint8_t category;
  } cases[] = {{1, I18N_PLURAL_ONE},   {-1, I18N_PLURAL_ONE},        {0, I18N_PLURAL_OTHER},
               {2, I18N_PLURAL_OTHER}, {INT32_MIN, I18N_PLURAL_OTHER}, {INT32_MAX, I18N_PLURAL_OTHER}};
  for (const Case& k : cases) EXPECT_EQ(i18n_plural_rule_one_other(k.n), k.category) << k.n;

  ASSERT_EQ(i18n_init(kPack), 0);
  EXPECT_STREQ(i18n_get_text_plural("item", 1), "one item");
  EXPECT_STREQ(i18n_get_text_plural("item", 7), "many items");
  // A language without a rule is skipped for the first one.
  ASSERT_EQ(i18n_set_locale("second"), 0);
  EXPECT_STREQ(i18n_get_text_plural("item", -1), "one item");
  // The built-in languages have no plural phrases.
  i18n_phrases_select_language(1);
  EXPECT_STREQ(i18n_get_text_plural("Close", 2), "Close");
}

}  // namespace
