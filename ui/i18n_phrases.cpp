// The phrase tables of English and German, the language pack and the choice of language.
#include "ui/i18n_phrases.h"

// English: every translation is its id.
const i18n_phrase i18n_phrases_en[] = {
    {"Wrong!", "Wrong!"},
    {"Enter password", "Enter password"},
    {"Wrong format!", "Wrong format!"},
    {"Enter value", "Enter value"},
    {"Enter time", "Enter time"},
    {"Enter date", "Enter date"},
    {"Modbus slave port settings", "Modbus slave port settings"},
    {"Address", "Address"},
    {"Baudrate", "Baudrate"},
    {"Parity", "Parity"},
    {"Mode", "Mode"},
    {"Close", "Close"},
    {"Common settings", "Common settings"},
    {"LCD brightness (standby / active)", "LCD brightness (standby / active)"},
    {"Temperature offset C°", "Temperature offset C°"},
    {"SW / HW Info", "SW / HW Info"},
    {"QSPI flash: %s", "QSPI flash: %s"},
    {"FAIL", "FAIL"},
    {"T+H sensor: %s", "T+H sensor: %s"},
    {"CO2 sensor (ASC %s) %s", "CO2 sensor (ASC %s) %s"},
    {"on", "on"},
    {"off", "off"},
    {"Touch: %s", "Touch: %s"},
    {"RTC (32KHz crystal): %s", "RTC (32KHz crystal): %s"},
    {"Date / time settings", "Date / time settings"},
    {"Date", "Date"},
    {"Time", "Time"},
    {"WiFi settings", "WiFi settings"},
    {"Password", "Password"},
    {"GW TCP port", "GW TCP port"},
    {"Use static IP", "Use static IP"},
    {"IP address", "IP address"},
    {"Net mask", "Net mask"},
    {"WiFi info", "WiFi info"},
    {"Module info", "Module info"},
    {"Status", "Status"},
    {"Signal level", "Signal level"},
    {nullptr, nullptr},
};

const i18n_phrase i18n_phrases_de[] = {
    {"Wrong!", "Falsch!"},
    {"Enter password", "Passwort eingeben"},
    {"Wrong format!", "Falsches Format!"},
    {"Enter value", "Wert eingeben"},
    {"Enter time", "Uhrzeit eingeben"},
    {"Enter date", "Datum eingeben"},
    {"Modbus slave port settings", "Modbus-Slave-Port-Einstellungen"},
    {"Address", "Adresse"},
    {"Baudrate", "Baudrate"},
    {"Parity", "Parität"},
    {"Mode", "Modus"},
    {"Close", "Schließen"},
    {"Common settings", "Allgemeine Einstellungen"},
    {"LCD brightness (standby / active)", "LCD-Helligkeit (Standby / Aktiv)"},
    {"Temperature offset C°", "Temperatur-Offset C°"},
    {"SW / HW Info", "SW/HW-Info"},
    {"QSPI flash: %s", "QSPI-Flash: %s"},
    {"FAIL", "SCHEITERN"},
    {"T+H sensor: %s", "T+H-Sensor: %s"},
    {"CO2 sensor (ASC %s) %s", "CO2-Sensor (ASC %s) %s"},
    {"on", "An"},
    {"off", "Aus"},
    {"Touch: %s", "Berühren: %s"},
    {"RTC (32KHz crystal): %s", "RTC (32-kHz-Kristall): %s"},
    {"Date / time settings", "Datum-/Uhrzeiteinstellungen"},
    {"Date", "Datum"},
    {"Time", "Zeit"},
    {"WiFi settings", "WiFi-Einstellungen"},
    {"Password", "Passwort"},
    {"GW TCP port", "GW TCP-Port"},
    {"Use static IP", "Statische IP verwenden"},
    {"IP address", "IP-Adresse"},
    {"Net mask", "Netzmaske"},
    {"WiFi info", "WLAN-Informationen"},
    {"Module info", "Modulinfo"},
    {"Status", "Status"},
    {"Signal level", "Signalpegel"},
    {nullptr, nullptr},
};

const i18n_lang i18n_lang_en = {"en", i18n_phrases_en, {}, i18n_plural_rule_one_other};
const i18n_lang i18n_lang_de = {"de", i18n_phrases_de, {}, i18n_plural_rule_one_other};

const i18n_lang* const i18n_language_pack[] = {&i18n_lang_en, &i18n_lang_de, nullptr};

void i18n_phrases_select_language(uint16_t setting) {
  i18n_init(i18n_language_pack);
  if (setting == 0) {
    i18n_set_locale("en");
  } else if (setting == 1) {
    i18n_set_locale("de");
  }
}
