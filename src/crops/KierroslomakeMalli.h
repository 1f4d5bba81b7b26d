#pragma once

#include "crops/KasvilomakeMalli.h"
#include "crops/Kierrokset.h"

#include <QList>
#include <QString>

// What the grass and the berry forms share over the frame: the grid of three
// applications with a fertiliser box, an "Ei" button and amount boxes per
// application, the supplementary fertiliser given to one of them, the stocks
// while the form is open and the question before the trace elements. Each form
// says how it writes its reductions, which applications are shown, how the
// stored plan names its fertilisers and where its texts and rules differ.
class KierroslomakeMalli : public KasvilomakeMalli {
public:
    static inline const QString EiLannoitetta = crops::Kierrokset::EiLannoitetta;
    static inline const QString MyohemmatKysymys = "Muutoksen seurauksena voi seuraavien lannoituskertojen "
                                                   "ravinnetarve muuttua. Suunnitteletko ne uudelleen?";
    static inline const QString EiVarsinaista = "Varsinainen lannoite on valittava ennen täydennyslannoitetta.";
    static inline const QString HivenKysymys = "Koska kaikkia lannoitetta ei ole valittu, niiden mahdollisesti "
                                               "sisältämiä hivenravinteita ei voida huomioida. Jatketaanko?";

    // --- The grid: application k 0..2, nutrient i 0 N, 1 P, 2 K ---
    const crops::Kierrokset& kierrokset() const { return ruudut_; }
    const QString& tarve(int k, int i) const { return ruudut_.tarve.at(k).at(i); }
    const QString& vahennys(int k, int i) const { return ruudut_.vahennys.at(k).at(i); }
    const QString& maara(int k, int i) const { return ruudut_.maara.at(k).at(i); }
    // A reduction below zero is shown blue, zero and above black.
    bool vahennysSininen(int k, int i) const { return ruudut_.vahennysSininen(k, i); }

    std::optional<QString> kadonneenLannoitteenNimi(int paikka) const override { return ruudut_.kadonneenNimi(paikka); }
    void muistaMallinKadonnutLannoite(int paikka, qint16 lannoite, const QString& nimi) override
    {
        ruudut_.muistaMallista(paikka, lannoite, nimi);
    }

    // --- Amount boxes and their bars ---
    void SaapuiMaaraan(int k, int i) { ruudut_.SaapuiMaaraan(k, i); }
    void MuutaMaara(int k, int i, const QString& teksti) { ruudut_.maara.at(k).at(i) = teksti; }
    // Leaving a changed amount asks whether the application's fertiliser goes;
    // the typed amount stays whatever the answer.
    void PoistuMaarasta(int k, int i);
    // "Hyväksy" leaves the amount box the user is in as Tab leaves it, too.
    bool TarkistaKentat() override;
    // The N bar stands at the N box's amount.
    int kierroksenVieritys(int k) const { return ruudut_.vieritys(k); }
    void VieritaKierros(int k, int arvo) { ruudut_.Vieritetty(k, arvo); }

    // --- The applications' fertilisers ---
    bool chkKierroksenLannoite(int k) const { return ruudut_.lannoite.at(k); }
    const QString& kierroksenLannoiteteksti(int k) const { return ruudut_.lannoiteteksti.at(k); }
    bool mbLannoiteruutujaAsetetaan() const { return mbLannoiteruutujaAsetetaan_; }
    // The fertiliser box of application k (0..2), by the user or by code; a
    // box set to what it shows does nothing.
    void AsetaKierroksenLannoite(int k, bool valittu);
    // "Ei" beside application k.
    void EiKierroksenLannoitetta(int k);
    // A later application than `kerta` (0-based) has its box shown and ticked.
    bool OnkoMyohempiaLannoitteita(int kerta) const;
    // Cancels the fertilisers of applications `kerta`..2 (0-based) and writes
    // their reductions again.
    void PeruKierrostenLannoitteet(int kerta);
    // The application whose N box the focus goes to (`Kohde::Summa`).
    int kohdeKierros() const { return kohdeKierros_; }

    // --- The supplementary fertiliser ---
    bool chkTaydennyslannoite() const { return ruudut_.taydennys; }
    const QString& taydennyslannoiteteksti() const { return ruudut_.taydennysteksti; }
    const QString& lblTaydennysKerta() const { return ruudut_.taydennysKerta; }
    // The application 1..3 the supplementary fertiliser is given to; 0 none.
    qint16 miTaydennysKerralle = 0;
    // Its box, by the user or by code.
    void AsetaTaydennyslannoite(bool valittu);
    // Slot 3, the caption and the application emptied, without any recalculation.
    void NollaaTaydennyslannoite();
    void TyhjennaTaydennyslannoite();

    // The stocks while the form is open: the stored plan's checked applications
    // come back, the ticked ones are booked; the supplementary is neither.
    void PaivitaLannoitteenKaytto() override;

protected:
    void unohdaKentat() override;
    void kuvaa(crops::Tilannekuva& kuva) const override;
    // Whether application k's row and box are shown.
    virtual bool kierrosNakyy(int /*k*/) const { return true; }
    // The reductions worked out and written from application `alku` (0-based) on.
    virtual void kirjoitaVahennykset(int alku) = 0;
    // The aid limits, worked out again when an amount was typed.
    virtual void laskeRajat() = 0;
    // The question when an application has nothing to give.
    virtual QString nollatarveKysymys() const = 0;
    // After an application's fertiliser was taken, before its reductions.
    virtual void kierroksenLannoiteOtettu(int /*k*/) {}
    // The option of the supplementary fertiliser for application `kerta` (1..3).
    virtual QString taydennysvaihtoehto(int kerta) const = 0;
    // Where the reductions start again after the supplementary box was refused
    // before any application had it: 0 nowhere, else the application 1..3.
    virtual int hylatynTaydennyksenKerta() const { return 0; }

    // Every shown application has its box ticked, or the user goes on anyway.
    bool jatketaankoHivenet() override;
    int hivenpaikkoja() const override { return 3; }

    // A changed amount of application k with its box ticked: "Poistetaanko lannoite?".
    void KysyLannoitteenPoisto(int k);

    // After application k's box was unticked: its slot, the reductions from it
    // on, the later applications if the user wants, the supply.
    void kierrosPoistettu(int k);

    crops::Kierrokset ruudut_;
    bool mbLannoiteruutujaAsetetaan_ = false;
    int kohdeKierros_ = 0;

private:
    void kierrosValittu(int k);
    // The supplementary box unticked: its reductions from application `kerta` on (0 none).
    void poistaTaydennys(int kerta);
};
