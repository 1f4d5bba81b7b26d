#pragma once

#include "records/Useidenmerkinnat.h"
#include "records/ui/Lohkovalinta.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace records::ui {

// What the harvest and care dialogs share: the parcels to choose from, and the
// frame of the one entry made for every chosen parcel (description, slot, date
// with its calendar, the write button). The write is records::Useidenmerkinnat;
// the dialog stays open after it.
class Useidenmerkintadialogi : public QDialog {
    Q_OBJECT
public:
    struct Suunnitteluikkuna {
        QString polku;
        Lohkovalinta::Suunnitteluikkuna valinta;
        // The current parcel's ledger pages into the file; false after a told failure.
        std::function<bool()> tallennaSivut;
        // The pages read again from the file.
        std::function<void()> lueSivut;
    };

    // The list's lines with their parcel keys, in order.
    void taytaLista(const QListWidget& lista);

    QLabel* lblOtsikko;
    QListWidget* lstLohkot;
    QPushButton* cmdValitse;
    QPushButton* cmdValitseKaikki;
    QPushButton* cmdPoistaValinnat;
    QGroupBox* fraMerkinta;
    QComboBox* cmbKuvaus;
    QComboBox* cmbKorjuukerta;
    QLineEdit* txtPvm;
    QPushButton* cmdKalenteri;
    QPushButton* cmdMerkitse;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

protected:
    Useidenmerkintadialogi(const QString& otsikko, const QString& kuvaus, const QString& kerta, const QString& merkitse,
                           qint32 ohjeaihe, Suunnitteluikkuna ikkuna, QWidget* parent);

    // Shown modally unless a test takes it.
    template <class Dialogi> static void nayta(Dialogi& d, const std::function<void(Dialogi&)>& testi)
    {
        if (testi)
            testi(d);
        else
            d.exec();
    }

    // The entry's run over the chosen parcels, the window's part filled in;
    // `valittujenLkm` counts the chosen ones, telling when there are none.
    Useidenmerkinnat merkinnat(std::function<int()> valittujenLkm);
    // Sends the user to the field a refusal named.
    virtual void kohdista(Useidenmerkinnat::Kentta kentta);
    virtual void cmdMerkitse_Click() = 0;

    QGridLayout* kentat_;
    Lohkovalinta* valinta_;
    Suunnitteluikkuna ikkuna_;
};

} // namespace records::ui
