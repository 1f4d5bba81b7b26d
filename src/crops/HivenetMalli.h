#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "fertilisers/Hivenpalvelut.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plandb/clsHivenlannoite.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The state and rules of "Hivenlannoitus": per trace element (boron, copper,
// zinc, manganese, magnesium) the need from the parcel's fertility class and the
// element's crop group, less what the crop form's fertilisers already bring, a
// trace fertiliser of the catalogue with its rate, and the over-dose check on
// acceptance. The five pages are one array by element; the window shows sivu(i)
// and forwards each user action to the method of the same name.
class HivenetMalli {
public:
    static constexpr int Sivuja = 5;
    enum Hiven : int { B = 0, Cu = 1, Zn = 2, Mn = 3, Mg = 4 };

    // The page's status in its tab header.
    static inline const QString Suunniteltu = "Suunniteltu";
    static inline const QString EiTarvetta = "Ei tarvetta";
    static inline const QString LeimaaEiOle = "Leimaa ei ole";
    static inline const QString Kysymysmerkki = "?";

    static inline const QString EiLeimaa = "Viljavuusleimaa ei ole, tarvetta ei voida laskea.";
    static inline const QString EiTarvita = "Hivenlannoitusta ei tarvita";
    static inline const QString UseampiaLannoitteita =
        "Valikoimassa on useampia lannoitteita. Valitse haluamasi lannoite listasta.";
    static inline const QString ErillinenMg =
        "Mg-lannoitus tapahtuu parhaiten kalkituksen yhteydessä. Haetaanko erillinen Mg-lannos?";
    static inline const QString EiNaytetta = "Tällä ravinteesta ei ole näytettä.";
    static inline const QString VainYksiNayte = "Valitusta ravinteesta on vain yksi näyte.";
    static inline const QString Varastolannoitus = "peltoviljely, VARASTOLANNOITUS";
    static inline const QString Vuotuislannoitus = "Vihannes, marja, VUOTUISLANNOITUS";
    static inline const QString Viiva = "-";

    // What LaskeHivenenTarve found.
    enum Tulos : int {
        EiLuokkaaTaiLannoitetta = -1,
        ValitseItse = -2,
        EiRyhmaa = -3,
        EiLannoitusta = 0,
        Yksi = 1,
        EnsimmainenUseista = 2,
    };

    // A catalogue fertiliser as a page's list keeps it; the first entry, "-", is empty.
    struct HivenlannoiteRivi {
        float pitoisuus = 0;
        qint16 varoitusraja = 0;
        double n = 0;
        double p = 0;
        double k = 0;
    };

    // One element's page, its texts as shown.
    struct Sivu {
        // The position in the crop-group list; -1 none.
        int kasviryhma = 0;
        QString lblTarve;
        QString lblVahennys;
        QString lblJaannos;
        // The fertiliser as shown and its position in the list; -1 for a typed name.
        QString lannoite = Viiva;
        int lannoiteIndeksi = 0;
        QString txtLannoiteKgHa;
        std::array<QString, 3> txtHivenenNPK;
        QString lblOhje;
        QString lblValittu;
        // The fertility class in use, the caller's until sample browsing changes
        // it, and the class the icon shows.
        QString luokka;
        QString kuvake;
        QString lblNayteNro;
        bool lblNayteNroNakyvissa = false;
        bool chkMarjoillaPerustaminen = false;
        // "Hae kaikki" selects this group; -1 none.
        int oletusryhma = -1;
        // The 1-based position of the sample last shown by browsing; 0 none.
        int selauskohta = 0;
    };

    // The element's fixed texts: tab header, group prompt, word of the "Hae
    // kaikki" report, symbol of the over-dose questions.
    static QString otsikko(int hiven);
    static QString kehote(int hiven);
    static QString sana(int hiven);
    static QString symboli(int hiven);
    // The rate above which a fertiliser the user gave is questioned, kg/ha.
    static qint16 kayttajanRaja(int hiven);
    static const QStringList& kasviryhmat(int hiven);
    // The default groups of the pages for the crop code of the crop form.
    static std::array<int, Sivuja> oletusryhmat(qint16 pKasvi);

    // The captions of a page's fertiliser and rate boxes.
    static QString lannoitteenOtsikko(int hiven);
    static QString maaranOtsikko(int hiven);

    // The rate box takes at most four digits, value at most 9999.
    static common::Syottosaanto MaaranSaanto();
    static int MaaranNappain(const Tekstikentta& kentta, int nappain);
    // A fertiliser name of at most 25 characters, as the plan stores it.
    static common::Syottosaanto NimenSaanto();
    // A typed fertiliser name stops growing once it is longer than 24 characters.
    static int NimenNappain(const Tekstikentta& kentta, int nappain);
    // The fertiliser's own N, P and K: a percentage, a whole number up to 100.
    static common::Syottosaanto PaaravinteenSaanto();
    static int PaaravinteenNappain(const Tekstikentta& kentta, int nappain);

    HivenetMalli();

    // The catalogue into the pages' fertiliser lists, each element's rows in
    // catalogue order after "-".
    void TaytaLannoitteet(const QList<clsHivenlannoite>& luettelo);
    // Reads the catalogue of the shared database and fills the lists; a failure
    // has been told and the lists hold what was read before it.
    bool LueLannoitteet(const QString& yhteinenTietokanta);

    // A new choice: the crop code of the crop form, what its fertilisers bring,
    // the parcel's classes (B, Cu, Zn, Mn, Mg) and whether "Hae kaikki" is offered.
    // Every page starts from "-"; only the check boxes keep their state.
    void Avaa(qint16 pKasvi, const LANNOITA::Hivensummat& saanti, const std::array<QString, Sivuja>& luokat,
              bool automaattinen);

    // The crop-group list, and the check boxes that run its reaction again.
    void ValitseKasviryhma(int hiven, int ryhma);
    void AsetaMarjoillaPerustaminen(int hiven, bool valittu);
    void AsetaVihannesSijoittaen(bool valittu);

    // The need of one element for the group, with or without telling the user.
    Tulos LaskeHivenenTarve(int hiven, int ryhma, bool ilmoita);

    // A fertiliser picked from the list (0 is "-"), a name typed, the rate and
    // the N, P, K boxes typed.
    void ValitseLannoite(int hiven, int indeksi);
    void KirjoitaLannoite(int hiven, const QString& teksti);
    void MuutaMaaraa(int hiven, const QString& teksti);
    void MuutaNPK(int hiven, int ravinne, const QString& teksti);
    void NaytaHivenlannoitteenNPK(int hiven);
    void PoistuMaarasta(int hiven);
    void PoistuLannoitteesta(int hiven);

    // "Hae kaikki": every page with its default group, problems told in one box.
    void HaeKaikki();
    // "Vaihda näyte": the page takes the class of the parcel's next sample that has one.
    void VaihdaNayte(int hiven, const clsColLohkonNaytteet& naytteet);
    // A tab header clicked.
    void TuoEteen(int hiven) { etusivu_ = hiven; }

    // "Hyväksy": true when every rate passed the over-dose check (each too high
    // rate asked about, Yes passing it); otherwise the page asked about is in front.
    // The name and rate a page hands over, and the main nutrients, reach their
    // boxes from the catalogue or a computation too: one past its box's rule is
    // told as typing it would be, and nothing is taken.
    bool TarkistaLiikalannoitus();
    void Hylkaa() { hyvaksytty_ = false; }

    // What the crop form takes: names and rates of the pages with a fertiliser
    // and a rate, and the N, P and K of all pages; nothing when not accepted.
    LANNOITA::Hivenlannoitteet tulokset() const;

    const Sivu& sivu(int hiven) const { return sivut_[hiven]; }
    const QStringList& lannoitteet(int hiven) const { return listat_[hiven]; }
    const QList<HivenlannoiteRivi>& lannoiterivit(int hiven) const { return rivit_[hiven]; }
    int etusivu() const { return etusivu_; }
    bool cmdHaeNakyvissa() const { return cmdHae_; }
    bool chkVihannesSijoittaen() const { return vihannesSijoittaen_; }
    bool hyvaksytty() const { return hyvaksytty_; }

private:
    void tyhjennaSivu(int hiven);
    double taulukonArvo(int hiven, int ryhma, const QString& luokka) const;
    double kerroin(int hiven, int ryhma) const;
    // The rate that gives the rest, in whole tens, before the warning limit.
    double ehdotus(int hiven, int indeksi) const;
    void valitseLannoitteeksi(int hiven, int indeksi);
    bool kayttajanAntama(int hiven) const;

    std::array<Sivu, Sivuja> sivut_;
    std::array<QStringList, Sivuja> listat_;
    std::array<QList<HivenlannoiteRivi>, Sivuja> rivit_;
    int etusivu_ = 0;
    bool cmdHae_ = true;
    bool vihannesSijoittaen_ = false;
    bool hyvaksytty_ = false;
};

// The fertility classes of B, Cu, Zn, Mn and Mg of the parcel's main sample, trimmed.
std::array<QString, HivenetMalli::Sivuja> lohkonHivenluokat(const LohkoTietue& lohko);
