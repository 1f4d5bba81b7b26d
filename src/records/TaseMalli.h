#pragma once

#include "common/Syottosaanto.h"
#include "common/TaytettyLuku.h"
#include "plandb/clsTaseSuunnitelmanLohko.h"
#include "plandb/clsTaseTulosalkio.h"
#include "records/Taselistat.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform::db {
class PinnedFile;
}

// The balance window's state and commands: the target plan that receives the
// entries, the source plan whose parcels they are taken from, the entry being
// composed and the entries of the year shown. Every field is kept as the text
// the window shows; each user action is one method, and the window redraws
// from this state.
class TaseMalli {
public:
    // The entry frame, by control.
    struct Syotto {
        QString lblAvain;
        QString txtVuosi;
        QString txtPeruslohko;
        QString txtKasvulohko;
        QString txtLohkonNimi;
        QString txtLohkonAla;
        QString txtKasvilaji;
        QString cmbKorjuutapa;
        QString txtSatoKgHa;
        QString txtN_lannoituksessa;
        QString txtP_lannoituksessa;
        QString txtPitoisuudenSelite;
        QString txtSadonNPros;
        QString txtSadonPPros;
        QString txtKuivaAinePros;
        QString txtPitoisuudenLahde;
        QString txtKuivaAinesato;
        QString txtSadonN_kgHa;
        QString txtSadonP_kgHa;
        bool operator==(const Syotto&) const = default;
    };

    // The year combo's last item.
    static const QString UusiVuosi;

    // Opens on the target plan, making its balance tables when missing; false,
    // after telling the user, when the entry table cannot be made: the window
    // is then not shown.
    bool NaytaTaselaskenta(const QString& vsSuunnitelma);

    // The year combo's item chosen: "Aloita uusi vuosi" empties the entries,
    // a year loads its entries.
    void valitseVuosi(int indeksi);

    // Opens a source plan (an empty path does nothing) and lists its parcels.
    void avaaLahde(const QString& polku);
    // The source list's line clicked: fills the parcel fields.
    void valitseLohkorivi(int rivi);
    void vaihdaLohkojarjestys(records::Lohkojarjestys jarjestys);
    void vaihdaTasejarjestys(records::Tasejarjestys jarjestys);

    // What the entry's figure boxes take: a decimal figure of ten characters up
    // to 9999999. A figure worked out into one is judged by it too.
    static common::Syottosaanto Lukusaanto();
    // What the year box takes.
    static common::Syottosaanto Vuosisaanto();

    // "Laske sadon ravinteet": the dry-matter yield and the N and P in the
    // yield; a result its box does not take is told (when `ilmoita`) and the
    // results stay empty.
    bool LaskeSadonRavinteet(bool ilmoita);
    // "Lisää ->": the entry checked and stored as a new row of the shown year.
    void lisaaTaseisiin();

    bool TarkistaTasetiedot();
    // Every figure box judged by its rule, as typing it would be: a figure
    // filled from the source plan, the content picker or elsewhere past the
    // rule is told by its box's caption (and gets the focus), never stored. A
    // browsed entry's figure still shown as it was stored is its own.
    bool TarkistaLukujenSaannot();
    bool TarkistaTasevuosi(double vuosi, bool ilmoita);
    bool TarkistaKasvulohkonArvot(const QString& peruslohko, const QString& kasvulohko, double ala, double n, double p,
                                  bool ilmoita, qint32 omaAvain);
    // The entry frame into an entry with the key; false after the program-error box.
    bool LueTasetiedotLomakkeelta(clsTaseTulosalkio& tapahtuma, qint32 avain);

    void TyhjennaLohkotiedot();
    void TyhjennaTuloskentat();
    void TyhjennaSadonPitoisuus();
    void TyhjennaSyottokentat();

    void TaytaVuosilista();
    void TaytaKorjuutavat();
    void MuodostaLohkolista();
    void MuodostaTaselista();
    // From the entry's line (line 0 when it is not listed) the first line of
    // hyphens is chosen and brought into view.
    void ValitseTasevienninLohko(qint32 avain, int alku);
    const clsTaseSuunnitelmanLohko* HaeLahdelohko(qint32 avain) const;

    // Browsing, correcting and deleting entries, and finding a parcel among them.
    // "Selaa listaa: tarkastele tietoja tai korjaa" ticked or not: the fields
    // cleared, and when ticked the chosen entry shown; "Lisää ->" then corrects.
    void selaa(bool paalla);
    // The balance list's line chosen by the user; in browse mode the fields show its entry.
    void valitseTaserivi(int rivi);
    // The entry into the fields, its key into lblAvain.
    bool SiirraTasetiedotLomakkeelle(const clsTaseTulosalkio& tapahtuma);
    // "Poista": the chosen entry, after a question.
    void poistaTaserivi();
    // "Poista vuosi": every entry of the year shown, after two questions.
    void poistaKokoVuosi();
    // "Etsi lohko tasevienneistä" ticked or not; ticked, the source line chosen is searched at once.
    void etsiTasevienneista(bool paalla, int lohkorivi);
    // The entries of the source line's parcel and harvest chosen in the balance list.
    void EtsiLohkoTaselistasta(int lohkorivi);
    bool chkSelaa = false;
    bool chkEtsiTasevienneista = false;
    // The entry lines the last search found, in the order they were chosen.
    const QList<int>& loydetytTaserivit() const { return loydetyt_; }

    // What the window shows.
    Syotto s;
    bool chkSailytaPitoisuus = false;
    const QString& kohdepolku() const { return kohdepolku_; }
    const QString& lblKohdeTiedosto() const { return kohdepolku_; }
    const QString& lblKohdeTila() const { return lblKohdeTila_; }
    const QString& lblLahdeTiedosto() const { return lahdepolku_; }
    const QString& lblLahdeTila() const { return lblLahdeTila_; }
    const QStringList& vuodet() const { return vuodet_; }
    int valittuVuosi() const { return valittuVuosi_; }
    const QStringList& korjuutavat() const { return korjuutavat_; }
    const QList<records::Taselistarivi>& lohkorivit() const { return lohkorivit_; }
    const QList<records::Taselistarivi>& taserivit() const { return taserivit_; }
    // Grow by one each time their list is built again.
    int lohkolistanVersio() const { return lohkolistanVersio_; }
    int taselistanVersio() const { return taselistanVersio_; }
    // The balance list's chosen line and the line brought into view before it (-1 for none).
    int valittuTaserivi() const { return valittuTaserivi_; }
    int naytettavaTaserivi() const { return naytettavaTaserivi_; }
    const QList<clsTaseTulosalkio>& tapahtumat() const { return tapahtumat_; }
    const QList<clsTaseSuunnitelmanLohko>& lahdelohkot() const { return lahdelohkot_; }
    const QString& kohteenTiltu() const { return kohteenTiltu_; }
    const QString& lahteenTiltu() const { return lahteenTiltu_; }
    bool tilavaroitusAnnettu() const { return tilavaroitus_; }
    records::Lohkojarjestys lohkojarjestys() const { return lohkojarjestys_; }
    records::Tasejarjestys tasejarjestys() const { return tasejarjestys_; }
    // The control that gets the focus after a refused check, by name; empty for none.
    QString kohdistus;

private:
    // The parcel's area as the entry takes it: the source plan's own figure
    // while the box shows the text it was filled with (to three decimals), else
    // the figure the box reads; 0 when it reads none.
    double lohkonAla() const;
    // Whether an earlier entry's area is the area `ala` of the growing parcel.
    bool samaAla(double tallennettu, double ala) const;
    // The figure of the box: the browsed entry's stored figure with all its
    // digits while the box shows the text it was filled with, else the figure
    // the box reads (0 when it reads none).
    double kentanLuku(QString Syotto::*kentta) const;
    // Whether the box still shows the browsed entry's stored figure.
    bool selattuLuku(QString Syotto::*kentta) const;
    // The text of the box: the browsed entry's stored text as it is while the
    // box shows it, else the box's text without surrounding blanks.
    QString kentanTeksti(QString Syotto::*kentta) const;

    void tyhjennaLahde();
    int taserivinPaikka(qint32 avain) const;
    qsizetype tapahtumanPaikka(qint32 avain) const;
    // The line chosen, as by the user, keeping the line brought into view.
    void asetaTaserivi(int rivi);
    // The harvest a source line chooses, 1 to 4, or 0 for none.
    static int valittuSato(const clsTaseSuunnitelmanLohko& lohko, qint32 riviNro);

    QString kohdepolku_;
    // The target held as the file that was checked: entries are never stored
    // into what another program puts in its place or writes into it.
    std::shared_ptr<platform::db::PinnedFile> kohde_;
    QString lahdepolku_;
    QString lblKohdeTila_;
    QString lblLahdeTila_;
    QString kohteenTiltu_;
    QString lahteenTiltu_;
    bool tilavaroitus_ = false;
    QStringList vuodet_;
    int valittuVuosi_ = -1;
    QStringList korjuutavat_;
    QList<clsTaseTulosalkio> tapahtumat_;
    QList<clsTaseSuunnitelmanLohko> lahdelohkot_;
    QHash<qint32, qsizetype> lahdelohkonPaikka_;
    QList<records::Taselistarivi> lohkorivit_;
    QList<records::Taselistarivi> taserivit_;
    int lohkolistanVersio_ = 0;
    int taselistanVersio_ = 0;
    int valittuTaserivi_ = -1;
    int naytettavaTaserivi_ = -1;
    QList<int> loydetyt_;
    // The area box's text as a source parcel filled it, and the source's figure behind it.
    struct Lahteenala {
        QString teksti;
        double ala = 0;
    };
    std::optional<Lahteenala> lahteenAla_;
    // The figures a browsed entry filled the boxes with, by box.
    QList<std::pair<QString Syotto::*, common::TaytettyLuku>> selatut_;
    // The texts a browsed entry filled the boxes with, by box.
    QList<std::pair<QString Syotto::*, QString>> selatutTekstit_;
    records::Lohkojarjestys lohkojarjestys_ = records::Lohkojarjestys::Kasvi;
    records::Tasejarjestys tasejarjestys_ = records::Tasejarjestys::Peruslohko;
};
