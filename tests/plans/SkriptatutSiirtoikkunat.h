/*
 * Plays the part of the carry-over's windows without showing them: each question returns the
 * answer held in a public field and adds one to its own counter. A test sets the answers
 * beforehand and reads the counters afterwards; clearing vuosi makes the year question come back
 * without a year.
 */
#pragma once

#include "plans/MistaLannoiteLuetaan.h"
#include "plans/Siirtoikkunat.h"

namespace testing_support {

// Answers the carry-over's windows as a test sets them, and counts what was shown.
class SkriptatutSiirtoikkunat : public plans::Siirtoikkunat {
public:
    std::optional<QString> kysySuunnitteluvuosi() override
    {
        ++vuosikysymyksia;
        return vuosi;
    }
    int siirretaankoKartanLiitokset() override
    {
        ++liitoskysymyksia;
        return liitokset;
    }
    void naytaLantavaroitus() override { ++lantavaroituksia; }
    records::Historiasiirrot kysyHistoriasiirrot() override
    {
        ++historiakysymyksia;
        return historiasiirrot;
    }

    std::optional<QString> vuosi = QString("2027");
    int liitokset = plans::MistaLannoiteLuetaan::LiitoksetSiirretaan;
    int vuosikysymyksia = 0;
    int liitoskysymyksia = 0;
    int lantavaroituksia = 0;
    records::Historiasiirrot historiasiirrot;
    int historiakysymyksia = 0;
};

} // namespace testing_support
