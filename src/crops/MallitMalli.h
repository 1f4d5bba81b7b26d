#pragma once

#include <QString>
#include <QStringList>

class KasvilomakeMalli;

// "Suunnittelumallit": the planning models of the crop form that opened the
// window, listed one line each. "Luo malli" makes a model of the form's open
// plan, "Käytä mallia" resets the form and puts the chosen model on the current
// parcel, "Poista malli" deletes one. The berry and vegetable form has no
// models: its list stays empty and the buttons do nothing.
class MallitMalli {
public:
    static inline const QString Otsikko = "Suunnittelumallit";
    static inline const QString ValitseKaytettava = "Valitse listasta käytettävä malli.";
    static inline const QString ValitsePoistettava = "Valitse listasta poistettava malli.";
    static inline const QString Virhepaikka = "Käytä malleja.";
    static constexpr qint32 Ohjeaihe = 3440;

    // For the calling form, whether it is shown, and the current parcel's area
    // (ha): remembers them and fills the list.
    void NaytaMallit(KasvilomakeMalli& lomake, bool nakyvissa, double lohkonAla);

    const QStringList& lstMallit() const { return lstMallit_; }
    KasvilomakeMalli* lomake() const { return lomake_; }
    double lohkonAla() const { return lohkonAla_; }

    // "Luo malli".
    void LuoUusi();
    // "Käytä mallia" with the first selected line, -1 for none; true when the
    // model was put on the form and the window hides.
    bool Kayta(int valittu);
    // "Poista malli" with the first selected line, -1 for none.
    void Poista(int valittu);

private:
    void TaytaLista();
    // The only line, or the selected one; -1, with the message, when the user
    // has to choose.
    int kohde(int valittu, const QString& valitse) const;
    bool kayta(int malli);

    KasvilomakeMalli* lomake_ = nullptr;
    bool nakyvissa_ = false;
    double lohkonAla_ = 0;
    QStringList lstMallit_;
};
