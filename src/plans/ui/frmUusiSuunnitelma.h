#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The new-plan wizard: makes a new plan file, registers it and opens it. An
// empty plan is made from the template, a plan for a new year from an earlier
// plan of this version or of one of the two before it, or a converted copy of a
// plan of the previous version.
class frmUusiSuunnitelma : public QDialog {
    Q_OBJECT
public:
    // Where the new plan goes once it is made.
    struct Kohteet {
        // Opens the plan in the plan window; true when it is open.
        std::function<bool(const QString& polku)> VanhaLannoituslomake;
        // Reads the plan registry again, for the start window's list.
        std::function<void()> LueSuunnitelmalista;
        // Shows the start window again when the user keeps it on screen.
        std::function<void()> NaytaAloitusikkunaJosRuudulla;
    };

    // The ways of making the plan, by option index.
    enum Valinta : int { Tyhja = 0, Versiosta8 = 1, Versiosta9 = 2, Versiosta10 = 3, Muunna9 = 4 };

    explicit frmUusiSuunnitelma(QWidget* parent = nullptr);

    // Runs the whole wizard: shows the window, and when a plan was made registers
    // it and opens it; otherwise brings the start window back.
    static void TeeUusiSuunnitelma(const Kohteet& kohteet, QWidget* parent = nullptr);

    // The option chosen, 0 to 4.
    int valinta() const;

    QGroupBox* Frame1;
    QList<QRadioButton*> optValinta; // 0 to 4
    QList<QLabel*> lblSelite;        // the note under each option
    QCheckBox* chKLannanTiedot;
    QPushButton* cmdJatka;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

    // The outcome, read once the window has closed.
    QString pubUudenSuunitelmanNimi;
    QString pubTilanNimi;
    QString pubSuunnitteluvuosi;
    qint16 pubKumpiPainike = 0;

private:
    // The folder the dialog for the old plan starts in.
    static QString alkukansio(int tapa);
    void optValinta_Click(int indeksi);
    void cmdJatka_Click();
    void tee();
    void epaonnistui();
};
