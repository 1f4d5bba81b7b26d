#pragma once

#include "common/Syottosaanto.h"
#include "plandb/KalkitusTietue.h"
#include "plandb/KalkkilajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "soil/Kalkitusnayte.h"

#include <QList>
#include <QString>
#include <array>

// The liming plan of the current parcel ("Kalkin valinta"): the crop sets the
// target pH, the soil values propose the lime type and the amount, and the pH
// after liming is estimated. Holds what the window shows, as the texts it
// shows them in (numbers with a leading blank, " 6.4"), with one method per
// handler; a handler that would run another by changing a field calls it here.
class KalkinValintaMalli {
public:
    // Where the window should put the focus after a handler.
    enum class Kohdistus { Ei, Hyvaksy, Tavoite, Maara, Yhteensa };

    static const QStringList& kasvit();

    // A number box: its caption, what it takes, and where the focus goes when
    // its figure is refused.
    struct Lukuruutu {
        QString otsikko;
        common::Syottosaanto saanto;
        Kohdistus kohdistus;
    };
    // The target pH, the amount per hectare and the parcel's total.
    static const std::array<Lukuruutu, 3>& Lukuruudut();

    // Fills the lime-type list (the shared database's types, or the built-in
    // ones) and empties the fields; once per loaded window.
    void Lataa(const QString& yhteinenTietokanta, const QList<KalkkilajiTietue>& sisaanrakennetut);
    // Takes the parcel's main-sample data; false when they cannot be shown
    // (told), and the window is then not shown.
    bool Avaa(const LohkoTietue& lohko);

    void ValitseKasvi(int kasvi);
    void MuutaTavoite(const QString& teksti);
    void ValitseKalkkilaji(int paikka);
    // A key pressed in the amount field, before the text changes.
    void NappainMaarassa() { kayttajanMuutos_ = true; }
    void MuutaMaara(const QString& teksti);
    void PoistuMaarasta();
    void MuutaYhteensa(const QString& teksti) { txtYhteensa = teksti; }
    void PoistuYhteensa();
    // Steps to the parcel's next sample; false when it cannot be shown (told).
    bool VaihdaNayte(const clsColLohkonNaytteet& naytteet);
    // False when the user wants to change the amount first.
    bool TarkistaSuurinKertaannos();
    // True when the plan is accepted; the record then holds it (its keys untouched).
    // Every figure is judged first by its box's rule, however it came there (an
    // amount worked out from the need or from the total, a total from the amount).
    bool Hyvaksy(KalkitusTietue& tietue);

    // The pieces of the handlers, as the window's own routines call them.
    void TarkistaPH();
    bool NaytaCaMgSuhde();
    bool LaskeKalkkimaara();
    void Laske();

    const QList<KalkkilajiTietue>& kalkkilajit() const { return lajit_; }
    int kalkkilaji() const { return kalkkilaji_; }
    int kasvi() const { return kasvi_; }
    bool kayttajanMuutos() const { return kayttajanMuutos_; }
    const Kalkitusnayte& nayte() const { return nayte_; }
    int naytteenPaikka() const { return paikka_; }
    Kohdistus kohdistus() const { return kohdistus_; }

    QString lblNimi, lblPala, lblNayteNro, lblpHArvo, lblCaPerMg;
    QString txtTavoitepH, txtTha, txtYhteensa, txtArvioituPH;
    bool lblEiKalkitusta = false;

private:
    void asetaTavoite(const QString& teksti);
    void asetaMaara(const QString& teksti);
    void asetaKalkkilaji(int paikka);
    void tavoiteMuuttui();
    void maaraMuuttui();
    void kalkkilajiValittu();
    void ehdotaKalkkilaji();
    QString arvio() const;
    float kerroin() const;
    // The first figure its box's rule does not take, told, with the focus to it.
    bool luvutKelpaavat();

    bool hiljaa_ = false;
    bool kayttajanMuutos_ = false;
    QList<KalkkilajiTietue> lajit_;
    int kalkkilaji_ = -1;
    int kasvi_ = -1;
    Kalkitusnayte nayte_;
    int paikka_ = 0;
    Kohdistus kohdistus_ = Kohdistus::Ei;
};
