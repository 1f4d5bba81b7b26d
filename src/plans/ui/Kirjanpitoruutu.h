#pragma once

#include <QTabWidget>
#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace platform::ui {
class DataControl;
}
namespace records {
class KirjanpitosivutMalli;
}
namespace basSUUNNITELMA {
struct Siirtolahde;
}
namespace records::ui {
class Lannoitussivu;
class Kylvosivu;
class Hoitosivu;
class Satosivu;
class Kalkkisivu;
class Muistiinpanosivu;
} // namespace records::ui

// The plan window's ledger pages of the current parcel: fertilisation with the
// parcel's crop plan and its commands, sowing, care, harvest, liming and trace
// elements with the liming commands, and the notes with the farm's memos.
// Every field is bound to a column of the parcel's ledger rows; a page command
// puts the fields into the rows, works on the rows and shows them again.
class Kirjanpitoruutu : public QTabWidget {
    Q_OBJECT
public:
    // The farm's two memo boxes go on the notes page.
    Kirjanpitoruutu(QPlainTextEdit* tilanTamanVuodenMemo, QPlainTextEdit* tilanEdVuodenMemo, QWidget* parent = nullptr);
    ~Kirjanpitoruutu() override;

    records::ui::Lannoitussivu* lannoitussivu;
    records::ui::Kylvosivu* kylvosivu;
    records::ui::Hoitosivu* hoitosivu;
    records::ui::Satosivu* satosivu;
    records::ui::Kalkkisivu* kalkkisivu;
    records::ui::Muistiinpanosivu* muistiinpanosivu;

    QLabel* lblKylvoSelite;
    QLabel* lblLanSuSelite;
    QPushButton* cmdLannoitusSuunnittele;
    QPushButton* cmdLannoitusMuuta;
    QPushButton* cmdLannoitusNayta;
    QPushButton* cmdLannoitusPoista;
    QPushButton* cmdNaytaNTarkennukset;
    // The parcel's planning level: the two options mirror the hidden field, which
    // is bound to the ledger row. A hidden line edit, for its change signal.
    std::array<QRadioButton*, 2> optLannoitustaso;
    QLineEdit* lblLannoitustaso;
    // On the harvest page: how much of the listed area is marked plant-covered.
    QPushButton* cmdKasvipeite; // cmdPainike(3)
    QLabel* lblKalSuTehty;
    QPushButton* cmdKalkitus;
    QPushButton* cmdKalkkiPoista;
    QPushButton* cmdKalkkiArvio;
    QPushButton* cmdNaytaKalkki;

    // Binds the fields to the two ledger rows once the plan is open, and lets them go before it closes.
    void sido(platform::ui::DataControl& kirjanpito, platform::ui::DataControl& kirjanpito_2);
    void irrota();
    // Shows the rows in the fields and the lists again.
    void naytaRivit();
    // Rebuilds the fertiliser and manure lists from the rows.
    void MuodostaLannoitelista();

    bool TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi);
    bool TyhjennaLannanKirjanpitomerkinnanSarake(int rivi);
    // Harvest 1..4's ">"; false for another number, which does nothing.
    bool LaskeSato(int sato);
    // "Muistil..": the parcel's note of this year on the notes page.
    void naytaMuistiinpano();

    // What the pages need of the plan window: the plan's path, the note window
    // opened (with the focus or not) and told of a changed note while it is shown.
    std::function<QString()> polku;
    std::function<void(bool)> AvaaMuistiinpanoikkuna;
    std::function<void(const QString&)> PaivitaMuistiinpano;
    // The planned-parcel check: the current parcel and its plan read again,
    // false (told) without one planned parcel chosen.
    std::function<bool()> LueValitunLohkonSuunnitelma;
    // The autumn-manure dialog: true when the user saved, with its text. Tests put their own answer here.
    static std::function<bool(QString& teksti, QWidget* parent)> KysySyksynLanta;

private:
    void optLannoitustaso_Click();
    void lblLannoitustaso_Change();
    template <class Tyo> void komento(Tyo&& tyo);
    // A command of the carry-over and the P-equalisation period: the boxes show
    // the mark again and the focus goes where the command said.
    template <class Tyo> void tasauskomento(Tyo&& tyo);
    void cmdKalSuToteutettu_Click();
    // "Hae": the year the running P-equalisation period began, from the history.
    void cmdHaeTasausmerkinnanAlku_Click();
    void cmdLantaSyksylla_Click();
    void cmdHaeLannoitteet_Click();
    // The three copies of the current parcel's plan into the pages.
    void kytkeSuunnitelmasta();
    // The work on the pages after the planned-parcel check; false when the check failed.
    bool
    suunnitelmasta(const std::function<void(records::KirjanpitosivutMalli&, const basSUUNNITELMA::Siirtolahde&)>& tyo);
    // Both rows into the file; a failure is told with the context.
    void kirjoitaRivit(const QString& konteksti);
    void cmdHaeLannat_Click();

    QButtonGroup* lannoitustasot_;
    platform::ui::DataControl* kirjanpito_ = nullptr;
    platform::ui::DataControl* kirjanpito_2_ = nullptr;
    std::unique_ptr<records::KirjanpitosivutMalli> malli_;
};
