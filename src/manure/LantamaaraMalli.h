#pragma once

#include "plandb/Yhteenveto.h"

#include <QList>
#include <QString>
#include <array>

// "Arvioi lantamäärä": the cubic metres of manure a farm's animals produce over
// the indoor feeding season, for one manure kind. The fields are the window's
// texts; each method is one user action.
class LantamaaraMalli {
public:
    static constexpr int Elainlajeja = 8;
    enum Lantalaji { Lietelanta = 0, KuivikelantaJaVirtsa = 1, Virtsa = 2, Kuivikelanta = 3 };

    // The animal class of a row and its manure per animal place and 12 months
    // by kind, as the table shows them ("-" for none).
    static const QString& Elainlaji(int rivi);
    static const QString& Taulukkoluku(int rivi, int lantalaji);
    static const QString& LantalajinNimi(int lantalaji);
    // A table figure as a number; "-" counts 0.
    static double Luku(int rivi, int lantalaji);
    // Int(months / 12 x animals x figure + 0.5).
    static double Rivitulos(double kuukaudet, double elaimia, double luku);

    std::array<QString, Elainlajeja> txtElainmaara;
    std::array<QString, Elainlajeja> lblYhteensa{"0", "0", "0", "0", "0", "0", "0", "0"};
    QString txtSisaruokintakausi = "12";
    QString txtSumma;
    QString lblSelite;
    int lantalaji() const { return lantalaji_; }

    qint16 pubKumpiPainike = 0;
    qint32 pubLannanMaara = 0;

    // Leaving a row's animal box: with valid months the row and the total are
    // computed again; a kind that the class does not produce beeps.
    void PoistuElainmaarasta(int rivi);
    // "Laske": with valid months every row and the total.
    void Laske();
    // Leaving the months box: the caption of the total, then as "Laske".
    void PoistuSisaruokintakaudesta();
    // Another kind: every result back to "0", the total empty.
    void ValitseLantalaji(int lantalaji);
    // "Siirrä": the total handed over as a whole number.
    void Siirra();
    // "Peruuta": nothing handed over.
    void Peruuta();

    // The rows of the printout, after the placeholder row: the kind, one row per
    // animal box that is not blank, and the total. Only the placeholder row when
    // no animal box is filled.
    QList<Tulosterivi5> Tulosterivit() const;
    // Writes the printout's rows into the plan's YHTEENVETO. False when there is
    // nothing to print or the write failed (both told): then nothing is printed.
    bool TallennaTulosterivit(const QString& polku) const;

private:
    bool kuukaudetKelpaavat();
    bool laskeRivi(int rivi);
    void laskeSumma();

    int lantalaji_ = Lietelanta;
};
