#pragma once

#include "plans/Useidensiirto.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace records::ui {

class Lohkovalinta;

// "Tee lannoituksen ja kylvön kirjanpitomerkinnät": the plan window's parcels
// to choose from, and the fertilisation or the sowing entry made for every
// chosen parcel in one run. The runs are plans::Useidensiirto; the plan window
// gives what the dialog needs of it.
class frmTuoLannoitteetSuunnitelmastaUseita : public QDialog {
    Q_OBJECT
public:
    using Tulos = plans::Useidensiirto::Tulos;
    struct Suunnitteluikkuna {
        // The parcel alone current in the plan window, its pages following it.
        std::function<void(qint32 keyLohko)> valitseLohko;
        // While held, the plan window ignores selection changes in its list.
        std::function<void(bool)> pidaLista;
        // The plan window's ledger page of the number.
        std::function<void(int)> naytaSivu;
        std::function<Tulos(const QList<qint32>&, const plans::Useidensiirto::Lannoitus&)> lannoita;
        std::function<Tulos(const QList<qint32>&, bool haeKasvi, const basSUUNNITELMA::Kylvomerkinnat&, bool alaKysy)>
            kylva;
    };

    explicit frmTuoLannoitteetSuunnitelmastaUseita(Suunnitteluikkuna ikkuna, QWidget* parent = nullptr);

    // Copies the list's lines, opens on the fertilisation (true) or the sowing
    // tab and shows the dialog modally. Always false.
    static bool SiirraLannoitteet(const QListWidget& lista, bool lannoitus, Suunnitteluikkuna ikkuna,
                                  QWidget* parent = nullptr);
    // For tests: shows the filled dialog instead of running it modally.
    static std::function<void(frmTuoLannoitteetSuunnitelmastaUseita&)> nayta;

    // The list's lines with their parcel keys, in order.
    void taytaLista(const QListWidget& lista);

    static constexpr qint32 Ohjeaihe = 3320;

    QLabel* lblOtsikko;
    QListWidget* lstLohkot;
    QPushButton* cmdValitse;
    QPushButton* cmdValitseKaikki;
    QPushButton* cmdPoistaValinnat;
    QTabWidget* tbTab;
    QCheckBox* chkHaeLannoitus;
    // txtPvm(0) fertiliser, (1) primary tillage, (2) seedbed tillage, (3) and
    // (4) seed I and II, (5) manure.
    std::array<QLineEdit*, 6> txtPvm{};
    std::array<QPushButton*, 6> cmdKalenteri{};
    // The fertiliser rounds (0) and the manure rounds (1).
    std::array<QListWidget*, 2> lstMilleLannoituskerralle{};
    std::array<QComboBox*, 2> cmbMuokkaus50{};
    QCheckBox* chkSiirraKasvi;
    QCheckBox* chkVarmenna;
    QPushButton* cmdSiirra;
    QPushButton* cmdSiirraKylvo;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

    void cmdSiirra_Click();
    void cmdSiirraKylvo_Click();

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    QWidget* luoLannoitussivu();
    QWidget* luoKylvosivu();
    QWidget* pvm(int i);
    void lstMilleLannoituskerralle_Click(int lista, int rivi);
    QList<qint32> valitut() const;
    // After a stopped run: the lines done unselected, the stopping line current.
    void jataKesken(const Tulos& tulos);

    Suunnitteluikkuna ikkuna_;
    Lohkovalinta* valinta_;
    bool taytetaan_ = false;
    QSize alkukoko_;
};

} // namespace records::ui
