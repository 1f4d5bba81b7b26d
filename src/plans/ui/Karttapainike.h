#pragma once

#include "maps/KartanSuunnitelma.h"

#include <QObject>
#include <QPointer>

class QPushButton;
class frmKartta;
class frmLannoitus;

// The plan window's "Kartta": opens the map window over the plan window with
// the plan's maps, and brings the plan window back when the map window closes.
// The map window belongs to this plan: it is closed before the plan is.
class Karttapainike : public QObject {
    Q_OBJECT
public:
    explicit Karttapainike(frmLannoitus& suunnitelma);
    ~Karttapainike() override;

    void cmdKartta_Click();
    // Closes the map window when it is open; false when it refused (a tool runs).
    bool suljeKartta();
    frmKartta* kartta() const;
    // The plan as the map windows see it, for the plan window's map pane too.
    KartanSuunnitelma& suunnitelma() { return suunnitelma_; }

private:
    // The plan as the map windows see it.
    class Suunnitelma : public KartanSuunnitelma {
    public:
        explicit Suunnitelma(frmLannoitus& lomake) : lomake_(lomake) {}
        QString pubDBPolku() const override;
        Karttaliitokset& mcolKarttojenLiitokset() override;
        QList<LohkolistanRivi> lohkolistanRivit() const override;
        bool ValitseLohkoAvaimella(qint32 keyLohko) override;
        QList<qint32> valitutLohkot() const override;
        void SuljePeruslohkolista() override;
        bool KomentoKaytossa(Suunnitelmakomento komento) const override;
        bool AjaKomento(Suunnitelmakomento komento) override;

    private:
        QPushButton* painike(Suunnitelmakomento komento) const;

        frmLannoitus& lomake_;
    };

    void naytaValikot(bool kartalla);
    void karttaSuljettu();

    frmLannoitus& lomake_;
    Suunnitelma suunnitelma_;
    QPointer<frmKartta> kartta_;
};
