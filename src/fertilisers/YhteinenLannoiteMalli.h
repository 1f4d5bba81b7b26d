#pragma once

#include "fertilisers/clsYhteinenLannoite.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/Lohkot.h"
#include "plandb/Yhteenveto.h"
#include "state/LannoitustarveTietue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class clsColLohkonNaytteet;

// The state and commands of "Yhteinen lannoite useammalle lohkolle", the quick
// plan: parcels of the open plan are grouped, the group's fertiliser is fetched
// for the area-weighted P and K needs of its samples and given to every parcel
// of the group. Nothing of it is stored in the plan but its print rows. The
// window forwards each user action to the method of the same name (rows by
// index, -1 for none) and redraws from the lists and texts here.
class YhteinenLannoiteMalli {
public:
    static inline const QString Otsikko = "Yhteinen lannoite useammalle lohkolle";
    static inline const QString RaportinNimi = "pikasuunnitelma_a10.rpt";

    // What the quick plan uses of the plan window and of the rest of the program.
    struct Ymparisto {
        // The plan file.
        QString polku;
        // The plan window's parcel lines, in order.
        std::function<QList<LohkolistanRivi>()> lohkorivit;
        // Whether the parcel has a fertilisation or a liming plan, told to nobody;
        // a parcel that cannot be looked up counts as planned.
        std::function<bool(qint32 avain)> onkoSuunnitelmia;
        // Makes the parcel the plan window's current one.
        std::function<void(qint32 avain)> kohdistaLohkoon;
        // The fertiliser choice for the request, without aid limits; it answers
        // through the request and the accepted flag.
        std::function<void()> valitseLannoite;
        // Appends the parcel's samples to the set; false after telling the user.
        std::function<bool(qint32 avain, clsColLohkonNaytteet& naytteet)> lueNaytteet;
        // Reads the parcel's record, whose name and area the quick plan takes
        // (a line is only shown); false after telling the user. The plan file's
        // row when not given.
        std::function<bool(qint32 avain, LohkoTietue& lohko)> lueLohko;
        // The key of the parcel chosen in the plan window's list, 0 for none.
        std::function<qint32()> valittuLohko;
        // Opens the rotation window on the current parcel's base parcel; "Kierto"
        // is offered only with it.
        std::function<void()> avaaKierto;
    };

    // What closing the window does after its question.
    enum class Sulkeminen { Suljetaan, Pysytaan, Tulostetaan };

    YhteinenLannoiteMalli(LannoiteTaulukkoTyyppi& lannoitteet, LannoitustarveTietue& tarve, qint16& lomakeHyvaksytty,
                          Ymparisto ymparisto);

    // Opening: an empty quick plan, the allowed flags saved, the parcels read.
    void Avaa();
    // Every way out: the quick plan released, the saved allowed flags put back.
    void Sulje();
    // The question while unprinted lines exist.
    Sulkeminen KysySulkeminen();

    // "Lue lista uudestaan" (also on opening), with "Lue vain suunnittelemattomat ".
    bool chkVainSuunnittelemattomat = false;
    void LueLista();
    // ">" for the selected rows of the parcels to pick from, in order.
    void Lisaa(const QList<int>& valitut);
    // "<" of the group.
    void Poista(int valittu);
    // "X".
    void TyhjennaSuunniteltavat();
    // A row of the parcels to pick from was chosen.
    void ValitseLohko(int rivi);
    // "Kierto": the plan window's chosen parcel chosen here too, and its rotation shown.
    void Kierto();
    bool onkoKierto() const { return bool(ymparisto_.avaaKierto); }

    // The crop list and the label written into the planned list.
    int cmbKasvilaji = -1;
    QString txtKasvi;
    void ValitseKasvilaji(int indeksi);
    // The N need box and its scroll bar; the bar's value limited to 0..150 is returned.
    QString txtNTarve;
    int MuutaN(int arvo);

    // "Hae lannoite".
    void HaeLannoite();
    // "> ei  X" (false) and "> ja X" (true).
    void SiirraValmiisiin(bool tyhjennaSuunniteltavat);
    // A planned row was chosen.
    void ValitseSuunniteltu(int rivi);
    // "<" under the planned list.
    void PoistaSuunnitelluista(int valittu);

    // "Tulosta" up to the report: the rows written into the plan's summary
    // table; false when there is nothing to print or the table was not written.
    bool Tulosta();
    // The report was run.
    void Tulostettu() { tulostettu_ = true; }
    QList<Tulosterivi4> Tulosterivit() const;

    const QString& polku() const { return ymparisto_.polku; }
    const QList<LohkolistanRivi>& lstKaikkiLohkot() const { return kaikki_; }
    // The row ">" leaves selected, -1 for none.
    int kaikkiValittu() const { return kaikkiValittu_; }
    const QList<LohkolistanRivi>& lstSuunniteltavatLohkot() const { return suunniteltavat_; }
    // The planned rows carry the element's number.
    const QList<LohkolistanRivi>& lstSuunnitellutLohkot() const { return suunnitellut_; }
    const QStringList& lstLannoitteet() const { return summarivit_; }
    const QList<clsYhteinenLannoite>& suunnitelma() const { return suunnitelma_; }
    const QString& lblLannoite() const { return lblLannoite_; }
    const QString& lblLannoitenimi() const { return lblLannoitenimi_; }
    const QString& lblLannoitteenIndeksi() const { return lblLannoitteenIndeksi_; }
    const QString& lblKgHa() const { return lblKgHa_; }
    const QString& lblLannoitus() const { return lblLannoitus_; }
    bool tulostettu() const { return tulostettu_; }

private:
    // The chosen row as the program's lists give it: the only row, or the
    // selected one; told when there is none.
    static int valittuRivi(const QList<LohkolistanRivi>& lista, int valittu);
    void poistaSiirretyt(const QList<qint32>& avaimet, int viimeinen);
    void rakennaSuunnitellut();
    // The records of the parcels to plan, in their order; none after a read
    // failure, told.
    std::optional<QList<LohkoTietue>> suunniteltavienTietueet();

    LannoiteTaulukkoTyyppi& lannoitteet_;
    LannoitustarveTietue& tarve_;
    qint16& lomakeHyvaksytty_;
    Ymparisto ymparisto_;

    QList<LohkolistanRivi> kaikki_;
    int kaikkiValittu_ = -1;
    QList<LohkolistanRivi> suunniteltavat_;
    QList<LohkolistanRivi> suunnitellut_;
    QStringList summarivit_;
    QList<clsYhteinenLannoite> suunnitelma_;
    qint32 laskuri_ = 0;
    bool tulostettu_ = false;
    QString sallitut_;

    QString lblLannoite_;
    QString lblLannoitenimi_;
    QString lblLannoitteenIndeksi_;
    QString lblKgHa_;
    QString lblLannoitus_;
};
