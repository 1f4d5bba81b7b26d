#pragma once

#include "common/NumberRules.h"
#include "common/Syottosaanto.h"
#include "fertilisers/Kertajono.h"
#include "state/GLOBAL.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

// The grid of three applications that the grass and the berry forms plan: per
// application the need, reduction and amount of N, P and K as the form shows
// them, the application's fertiliser box and its caption, and the supplementary
// fertiliser with the application it is given to. The fertiliser slots 0..2 are
// the applications', slot 3 the supplementary one. Figures travel as
// per-application texts ("60/40/0").
namespace crops {

struct Kierrokset {
    static inline const QString TyhjaKertajono = " / / ";
    static inline const QString EiLannoitetta = "Ei väkilannoitetta";

    using Rivi = std::array<QString, 3>;
    // Application k 0..2, nutrient i 0 N, 1 P, 2 K.
    std::array<Rivi, 3> tarve{Rivi{" ", " ", " "}, Rivi{" ", " ", " "}, Rivi{" ", " ", " "}};
    std::array<Rivi, 3> vahennys = tarve;
    std::array<Rivi, 3> maara = tarve;
    std::array<bool, 3> lannoite{};
    std::array<QString, 3> lannoiteteksti{" -", " -", " -"};
    bool taydennys = false;
    QString taydennysteksti = "-";
    QString taydennysKerta = "-";

    // The per-application texts of N, P and K into the need or amount cells.
    void NaytaTarpeet(const QString& n, const QString& p, const QString& k) { jaa(n, p, k, tarve); }
    void NaytaMaarat(const QString& n, const QString& p, const QString& k) { jaa(n, p, k, maara); }
    // The reduction cells from application `alkaen` (1..3) on; a number is
    // shown with its sign and puts need + reduction into the amount cell, any
    // other text stays as it is.
    void AsetaVahennykset(const QString& n, const QString& p, const QString& k, int alkaen = 1);
    // The reduction labels from `alku` (0 all, 1 from application 2, 2 only the
    // third), then every amount again as need + reduction, a general number.
    void AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k);
    // Every need, reduction and amount cell a single blank.
    void TyhjennaSolut();
    // The three boxes unticked with " -" and their slots emptied.
    void TyhjennaLannoitteet();
    // The supplementary box, its caption, its application and slot 3.
    void TyhjennaTaydennys();
    // A later application than `kerta` (0-based) has its box shown and ticked.
    bool OnkoMyohempiaLannoitteita(int kerta, const std::array<bool, 3>& nakyy = {true, true, true}) const;
    // The boxes of applications `kerta` + 1..3 (`kerta` 0-based) unticked with
    // " -" and their slots emptied; true when the supplementary fertiliser,
    // given to application `taydennysKerralle`, went with them.
    bool PeruLannoitteetAlkaen(int kerta, qint16 taydennysKerralle);
    // The caption of an application's chosen fertiliser: "name, N-P-K, 150 kg".
    static QString kierroksenTeksti(qint16 lannoite, float kgHa);

    // A reduction below zero is shown blue.
    bool vahennysSininen(int k, int i) const { return common::Val(vahennys.at(k).at(i)) < 0; }
    // The N bar stands at the N amount.
    int vieritys(int k) const { return common::CInt(common::Val(maara.at(k)[0])); }

    // An amount box of application k, nutrient i, entered: its blanks go and
    // the value it had is kept for leaving it. Entered again while the user is
    // still in it (its window came back into focus), it keeps what they found.
    void SaapuiMaaraan(int k, int i);
    // Leaving it: an empty box becomes "0"; true when its value is no longer
    // the one it had on entering (or its entering was not seen).
    bool PoistuiMaarasta(int k, int i);
    // The amount box the user is in, as application and nutrient.
    std::optional<std::pair<int, int>> maarassa() const
    {
        return saapuessa_ ? std::optional(std::pair{saapuessa_->k, saapuessa_->i}) : std::nullopt;
    }
    // A reset or fill of the form: no box was entered.
    void UnohdaSaapuminen() { saapuessa_.reset(); }
    // The N bar of application k moved: the N box takes the amount held to
    // 0..200, as a plain number; nothing while the box is blank. True when written.
    bool Vieritetty(int k, int arvo);

    // The name "Hyväksy" gives a typed box of a three-application form: 0..8
    // the amounts (application * 3 + nutrient), 9 last year's K, 10 and 11 its
    // aid N and P, 12..14 next year's N, P and K.
    static QString kentanNimi(int kentta);
    // What the box takes: an amount its nutrient's rule, the rest a correction's.
    static std::optional<common::Syottosaanto> kentanSaanto(int kentta);

    // A stored fertiliser's caption: "name 150 kg/ha".
    static QString tallennettuTeksti(qint16 indeksi, const QString& nimi, float kgHa);
    // The name a fertiliser of the catalogue is stored with: "name  N-P-K".
    static QString tallennettavaNimi(qint16 lannoite);
    // The stored name of slot `paikka` whose box is `valittu`: empty when not
    // ticked, "Ei väkilannoitetta" when ticked without a fertiliser. A slot
    // still holding the fertiliser the stored plan gave it, which the
    // catalogue has lost since, keeps the name the plan gave it.
    QString tallennettavaNimi(int paikka, bool valittu) const;

    // The cells from a stored plan and back; the record has the fields
    // tarveN1..kali3 of the grass and berry plans.
    template <class Tietue> void TaytaSolut(const Tietue& t);
    // The amounts through `maaraksi`, which tells what a typed box holds.
    template <class Tietue> void KeraaSolut(Tietue& t, qint16 (*maaraksi)(const QString&)) const;
    // The four slots, the boxes and their captions from a stored plan and back.
    template <class Tietue> void TaytaLannoitteet(const Tietue& t);
    template <class Tietue> void KeraaLannoitteet(Tietue& t, qint16 taydennysKerralle) const;

    // The name the stored plan gave the slot's fertiliser, while the slot holds
    // it and the catalogue no longer has it.
    std::optional<QString> kadonneenNimi(int paikka) const;
    // A planning model's fertiliser the catalogue has lost since, in the slot,
    // by the name the model holds with its index.
    void muistaMallista(int paikka, qint16 lannoite, const QString& nimi)
    {
        tallennetut_.at(std::size_t(paikka)) = {lannoite, nimi};
    }

private:
    struct Saapuminen {
        int k;
        int i;
        int arvo;
    };
    std::optional<Saapuminen> saapuessa_;
    // The position and name the stored plan gave each slot, kept from the fill
    // until the slot is emptied.
    std::array<std::pair<qint16, QString>, 4> tallennetut_{};

    static void jaa(const QString& n, const QString& p, const QString& k, std::array<Rivi, 3>& solut);
    // A slot's box and caption as a stored plan shows them.
    void taytaLannoite(int k, qint16 ind, float kg, qint16 ruutu, const QString& nimi);
};

template <class Tietue> void Kierrokset::TaytaSolut(const Tietue& t)
{
    const auto jono = [](qint16 a, qint16 b, qint16 c) { return Kertajono::Muodosta(a, b, c); };
    NaytaTarpeet(jono(t.tarveN1, t.tarveN2, t.tarveN3), jono(t.tarveP1, t.tarveP2, t.tarveP3),
                 jono(t.tarveK1, t.tarveK2, t.tarveK3));
    // A reduction puts need + reduction into its amount cell: the amounts come last.
    AsetaVahennykset(jono(t.vahenN1, t.vahenN2, t.vahenN3), jono(t.vahenP1, t.vahenP2, t.vahenP3),
                     jono(t.vahenK1, t.vahenK2, t.vahenK3));
    NaytaMaarat(jono(t.typpi1, t.typpi2, t.typpi3), jono(t.fosfori1, t.fosfori2, t.fosfori3),
                jono(t.kali1, t.kali2, t.kali3));
}

template <class Tietue> void Kierrokset::KeraaSolut(Tietue& t, qint16 (*maaraksi)(const QString&)) const
{
    const auto luku = [](const QString& s) { return common::CInt(common::Val(s)); };
    const auto taso = [&](const std::array<Rivi, 3>& s, int i, qint16& a, qint16& b, qint16& c) {
        a = luku(s[0][i]), b = luku(s[1][i]), c = luku(s[2][i]);
    };
    const auto maarat = [&](int i, qint16& a, qint16& b, qint16& c) {
        a = maaraksi(maara[0][i]), b = maaraksi(maara[1][i]), c = maaraksi(maara[2][i]);
    };
    taso(tarve, 0, t.tarveN1, t.tarveN2, t.tarveN3);
    taso(tarve, 1, t.tarveP1, t.tarveP2, t.tarveP3);
    taso(tarve, 2, t.tarveK1, t.tarveK2, t.tarveK3);
    taso(vahennys, 0, t.vahenN1, t.vahenN2, t.vahenN3);
    taso(vahennys, 1, t.vahenP1, t.vahenP2, t.vahenP3);
    taso(vahennys, 2, t.vahenK1, t.vahenK2, t.vahenK3);
    maarat(0, t.typpi1, t.typpi2, t.typpi3);
    maarat(1, t.fosfori1, t.fosfori2, t.fosfori3);
    maarat(2, t.kali1, t.kali2, t.kali3);
}

template <class Tietue> void Kierrokset::TaytaLannoitteet(const Tietue& t)
{
    GLOBAL::State& tila = GLOBAL::state();
    const std::array<qint16, 4> ind{t.lan1Ind, t.lan2Ind, t.lan3Ind, t.lan4Ind};
    const std::array<float, 4> kg{t.lan1Kg, t.lan2Kg, t.lan3Kg, t.lan4Kg};
    for (int paikka = 0; paikka < 4; ++paikka) {
        tila.ValitutLannoitteet[paikka] = ind[paikka];
        tila.ValitutLannoitemaarat[paikka] = kg[paikka];
    }
    tallennetut_ = {std::pair{t.lan1Ind, t.lan1Nimi}, std::pair{t.lan2Ind, t.lan2Nimi},
                    std::pair{t.lan3Ind, t.lan3Nimi}, std::pair{t.lan4Ind, t.lan4Nimi}};
    taytaLannoite(0, t.lan1Ind, t.lan1Kg, t.lan1ruutu, t.lan1Nimi);
    taytaLannoite(1, t.lan2Ind, t.lan2Kg, t.lan2Ruutu, t.lan2Nimi);
    taytaLannoite(2, t.lan3Ind, t.lan3Kg, t.lan3ruutu, t.lan3Nimi);
    taydennys = t.lan4ruutu != 0;
    taydennysteksti = t.lan4Ind != 0 ? tallennettuTeksti(t.lan4Ind, t.lan4Nimi, t.lan4Kg) : QString();
    // No application shows as the form shows it before one is chosen.
    taydennysKerta = t.lan4Kerralle > 0 ? QString::number(t.lan4Kerralle) : QString("-");
}

template <class Tietue> void Kierrokset::KeraaLannoitteet(Tietue& t, qint16 taydennysKerralle) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    t.lan1ruutu = lannoite[0] ? 1 : 0;
    t.lan1Ind = tila.ValitutLannoitteet[0];
    t.lan1Kg = tila.ValitutLannoitemaarat[0];
    t.lan1Nimi = tallennettavaNimi(0, lannoite[0]);
    t.lan2Ruutu = lannoite[1] ? 1 : 0;
    t.lan2Ind = tila.ValitutLannoitteet[1];
    t.lan2Kg = tila.ValitutLannoitemaarat[1];
    t.lan2Nimi = tallennettavaNimi(1, lannoite[1]);
    t.lan3ruutu = lannoite[2] ? 1 : 0;
    t.lan3Ind = tila.ValitutLannoitteet[2];
    t.lan3Kg = tila.ValitutLannoitemaarat[2];
    t.lan3Nimi = tallennettavaNimi(2, lannoite[2]);
    t.lan4ruutu = taydennys ? 1 : 0;
    t.lan4Ind = tila.ValitutLannoitteet[3];
    t.lan4Kg = tila.ValitutLannoitemaarat[3];
    t.lan4Kerralle = taydennysKerralle;
    if (!taydennys)
        t.lan4Nimi.clear();
    else if (t.lan4Ind > 0 && t.lan4Ind < tila.LannoiteTaulukko.size())
        t.lan4Nimi = tallennettavaNimi(t.lan4Ind);
    else
        t.lan4Nimi = kadonneenNimi(3).value_or(QString());
}

} // namespace crops
