#pragma once

#include "platform/db/OpenAhead.h"
#include "shell/IkkunanPaikka.h"
#include "shell/Kansiot.h"

#include <QSize>
#include <QString>
#include <memory>

namespace GLOBAL {
struct State;
}

namespace shell {

// What start-up asks of the windows layer, in the order it asks.
class KaynnistyksenIkkunat {
public:
    virtual ~KaynnistyksenIkkunat() = default;
    virtual void laatoitaTausta() = 0;
    virtual QSize naytonKokoTwipseina() const = 0;
    virtual void sijoitaPaaikkuna(const IkkunanPaikka& paikka) = 0;
    virtual void naytaOdotusosoitin(bool odota) = 0;
    virtual void naytaAvausikkuna() = 0;
    virtual void lataaViljelylomakkeet() = 0;
    virtual void suljeAvausikkuna() = 0;
};

enum class Kaynnistyminen {
    Valmis,      // every step done
    Keskeytyi,   // a step failed and was reported; the main window stays open without the rest
    Lopetettava, // the user's files could not be made, or the settings or the master fertiliser
                 // list could not be read: end now, write nothing
};

struct KaynnistyksenTulos {
    Kaynnistyminen tulos = Kaynnistyminen::Valmis;
    bool pubAvaaLista = false; // the plan list was read: show the start window at first activation
    QString msAravonHelp;
    QString msKartanHelp;
};

// Starts opening the databases that start-up reads (the template with the master
// fertiliser list, the varieties and the plan list) on a thread of their own.
// The program starts it first thing, before the toolkit, so that they are open
// by the time they are read. A file not there yet (before the first start has
// made the user's copies) is opened as it is read.
std::unique_ptr<platform::db::OpenAhead> AvaaLuettavatEtukateen(const Kansiot& kansiot);

// The program's start-up, the main window's load: the user's copies of the
// files the program writes, settings, window place, name lists and tables,
// master fertiliser list, varieties, crop forms, global collections and the
// plan list, in this order. The databases opened ahead, if any, are taken over;
// without them start-up opens them ahead itself while it puts up the splash.
KaynnistyksenTulos Kaynnista(const Kansiot& kansiot, KaynnistyksenIkkunat& ikkunat, GLOBAL::State& tila,
                             std::unique_ptr<platform::db::OpenAhead> avattavat = {});

} // namespace shell
