#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace records::ui {

// The ledger page "Muistiinpanot": the parcel's notes, the farm's notes (the plan
// window puts its two memo boxes into tilanMuistiinpanot) and the additional
// measures for field and garden crops (the window adds its "Näytä" of the
// nitrogen refinements into peltokasvit).
class Muistiinpanosivu : public QWidget {
    Q_OBJECT
public:
    explicit Muistiinpanosivu(QWidget* parent = nullptr);

    QTabWidget* tabMuistiinpanot;
    QTabWidget* tabLisatoimet;
    QPlainTextEdit* txtKirjanpidonMuistiinpano;
    QPlainTextEdit* txtEdVuodenMuistiinpano;
    QPlainTextEdit* txtSeuraavanVuodenMpano;
    QLabel* lblLantaSyksylla;
    QPushButton* cmdEdVuodenMuistiinpano; // "Ruudulle"
    QPushButton* cmdLantaSyksylla;        // "Syksyllä"
    QPushButton* cmdSyksyllaMiten;        // "?"
    QVBoxLayout* tilanMuistiinpanot;
    QPlainTextEdit* txtLisatoimenpide;
    QVBoxLayout* peltokasvit;
    // The measures on "Peltokasvien", then on "Puutarhakasvien", with their columns.
    struct Toimenpide {
        QCheckBox* ruutu;
        const char* sarake;
    };
    QList<Toimenpide> toimenpiteet;

    // The page "Kasvulohkon muistiinp.." with the focus on the parcel's note of this year.
    void naytaKasvulohkonMuistiinpano();
};

} // namespace records::ui
