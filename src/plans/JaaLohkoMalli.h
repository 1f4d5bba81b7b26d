#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/Lohkot.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/Lohkonjako.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace plans {

// The split dialog "Lohkon jakaminen" without its window: the parcel's samples
// and the two parts' own copies of them, the texts of the boxes, the checks of
// "Hyväksy" and the results. The window forwards each key, focus change and
// click here and redraws from the state.
class JaaLohkoMalli {
public:
    // The sample lists: all samples of the parcel, and those given to part 1 or 2.
    enum Lista { Kaikki = 0, Osan1 = 1, Osan2 = 2 };
    // Where "Hyväksy" or leaving a box sends the focus.
    enum class Kohde { Osa1, Osa2, Nimi1, Nimi2 };
    // The name and id boxes, as the window numbers them: names, base-parcel ids,
    // growing-parcel ids, part 1's before part 2's.
    static constexpr int Nimi1 = 0, Nimi2 = 1, Peruslohko1 = 2, Peruslohko2 = 3, Kasvulohko1 = 4, Kasvulohko2 = 5;
    static constexpr int NimiKenttia = 6;

    static constexpr int Ohjeaihe = 3026;
    static inline const QString Otsikko = "Lohkon jakaminen";

    // Reads the parcel's name and ids and its samples (into `nykyisenNaytteet`, the
    // current parcel's set, emptied first, and copied into the set of all samples)
    // and fills the boxes. False when something could not be read, told already.
    bool avaa(const QString& polku, qint32 keyLohko, float pala, clsColLohkonNaytteet& nykyisenNaytteet);

    // The labels: the parcel's name, its ids (shown only with a base-parcel id)
    // and its whole area.
    const QString& nimi() const { return nimi_; }
    const QString& tunnukset() const { return tunnukset_; }
    bool tunnuksetNakyvat() const { return tunnuksetNakyvat_; }
    QString kokoAla() const { return kokoAla_ + " ha"; }

    // The boxes' texts; the window hands what the user typed back with the setters.
    const QString& osa(int osa) const { return osat_[osa - 1]; }
    void asetaOsa(int osa, const QString& teksti) { osat_[osa - 1] = teksti; }
    const QString& uusiNimi(int kentta) const { return nimet_[kentta]; }
    void asetaUusiNimi(int kentta, const QString& teksti) { nimet_[kentta] = teksti; }

    // A key typed into an area box: decimal numbers of at most 6 characters up to 1000.
    static int osanNappain(const Tekstikentta& kentta, int nappain);
    static common::Syottosaanto alanSaanto();
    // The caption an area box is told by: "Pinta-ala, ha, 2. osa".
    static QString alanOtsikko(int osa);
    // Leaving part 1's or part 2's area box: the other part gets the rest of the
    // whole area; a value beyond it beeps and gives the whole area back to part 1.
    void poistuOsasta1();
    void poistuOsasta2();
    // A key typed into a name or id box; a growing-parcel id letter may fill the
    // other part's empty box.
    int uudenNimenNappain(int kentta, const Tekstikentta& teksti, int nappain);
    // Leaving a name or id box drops its leading blanks.
    void poistuNimesta(int kentta);

    // The lines of a sample list, and its selected lines' order numbers in list order.
    QList<LohkolistanRivi> rivit(Lista lista) const;
    const QList<qint32>& valitut(Lista lista) const { return valitut_[lista]; }
    void valitse(Lista lista, const QList<qint32>& jarjestysNumerot) { valitut_[lista] = jarjestysNumerot; }

    // "Siirrä": copies of the selected samples join the part (1 or 2).
    void siirraNaytteet(int osa);
    // "Poista näyte": the part's selected samples leave it.
    void poistaNaytteet(int osa);
    // "Tee päänäyte": the part's last selected sample becomes its only main sample.
    void teePaanayte(int osa);
    const clsColLohkonNaytteet& kaikkiNaytteet() const { return kaikki_; }

    // "Hyväksy": true when every check passed and the parts are numbered; else
    // the user has been told and kohdistus() may name the box to go to. An area
    // the other part's box was given by leaving a box is judged by the box's
    // rule as a typed one: a rest of more digits than the box takes is told.
    bool hyvaksy();
    std::optional<Kohde> kohdistus() const { return kohdistus_; }
    bool hyvaksytty() const { return hyvaksytty_; }
    // The parts as accepted: areas to thousandths, names and ids trimmed.
    Lohkonjako tulos() const;

private:
    clsColLohkonNaytteet& joukko(Lista lista);
    const clsColLohkonNaytteet& joukko(Lista lista) const;
    void valitseAinoa(Lista lista);
    bool tarkistaNaytteidenSiirto();
    bool tarkistaPaanaytteet();

    float pala_ = 0;
    QString nimi_;
    QString tunnukset_;
    bool tunnuksetNakyvat_ = false;
    QString kokoAla_;
    std::array<QString, 2> osat_;
    std::array<QString, NimiKenttia> nimet_;
    clsColLohkonNaytteet kaikki_;
    std::array<clsColLohkonNaytteet, 2> osanNaytteet_;
    std::array<QList<qint32>, 3> valitut_;
    std::optional<Kohde> kohdistus_;
    bool hyvaksytty_ = false;
};

} // namespace plans
