#pragma once

#include <QList>
#include <QString>

// One fertiliser of a catalogue, one row of LANNOITTEET. Contents are per cent,
// cadmium mg per kg of P, price euros per kg, stocks kg.
struct LannoiteTietue {
    qint16 sallittuTilalla = 0;
    qint16 sallittuLohkolla = 0;
    QString nimi;
    QString lyhenne;
    QString NPK;
    QString txtLannoitetietojenPvm;
    QString txtMyyja;
    float hinta = 0;
    QString pvm; // "dd.mm.yyyy", blank-padded to 10 characters
    float n = 0;
    float p = 0;
    float k = 0;
    float b = 0;
    float Cu = 0;
    float Mn = 0;
    float Zn = 0;
    float Mg = 0;
    float S = 0;
    float Se = 0;
    float Ca = 0;
    float Cd = 0;
    qint16 kaytto = 0; // 0 cereals and grass, 1 potato, 2 sugar beet, 3 horticulture
    float aloitusvarasto = 0;
    float varasto = 0;
    float kaytetty = 0;
    bool bTigoLannoite = false;
    bool bLuomuLannoite = false;
    bool bViipurinLannoite = false;

    // Where the fertiliser was read from or last stored: the catalogue's file
    // and its key there (none for one made anew), so that a store finds its
    // row whatever was deleted or moved before it. Not part of what the
    // fertiliser is: two alike are equal wherever they were read.
    struct Paikka {
        QString tiedosto;
        qint32 avain = -1;
        bool operator==(const Paikka&) const { return true; }
    };
    Paikka paikka;

    bool operator==(const LannoiteTietue&) const = default;
};

// Indexed by keyLannoitteet. Element 0 is a placeholder that no list offers.
using LannoiteTaulukkoTyyppi = QList<LannoiteTietue>;
