#pragma once

#include "plans/Tiedostovalinta.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The program's own file dialog for plan files: a drive list, a folder list, the
// folder's plans and the name box. Each purpose is one static member that shows
// the dialog modally and answers with the accepted path, or the empty text when
// the user cancelled or nothing came of it.
class frmTiedostot : public QDialog {
    Q_OBJECT
public:
    explicit frmTiedostot(QWidget* parent = nullptr);

    // An existing plan of the extension (with its point), starting in the folder
    // (the user's plans folder, `Asetukset.Suunnitelmakansio`, when empty).
    static QString HaeVanhaSuunnitelma(const QString& tarkennin, const QString& alkukansio, QWidget* parent = nullptr);
    // A name for a new plan (".s10") that is not in use yet, starting in the user's plan folder.
    static QString KysyUudenSuunnitelmanNimi(QWidget* parent = nullptr);
    // Copies the plan under a name the user gives; the path of the copy.
    static QString TallennaNimella(const QString& vanhaPolku, QWidget* parent = nullptr);
    // A plan of this version, starting in the user's plan folder. The version key is
    // "A100SUUNNITELMA"; any other key answers empty at once.
    static QString SelaaSuunnitelma(const QString& versioavain, QWidget* parent = nullptr);

    // Moves the folder list, the file list and the folder line to the folder.
    void AsetaKansio(const QString& kansio);
    QString kansio() const { return kansio_; }

    QComboBox* Asema;
    QTreeWidget* Polku;
    QListWidget* TiedLista;
    QLineEdit* txtTiedosto;
    QComboBox* TiedTyyppi;
    QLabel* lblPolku;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

    // The answer: the full path accepted, or the empty text.
    QString pubUusiDBNimi;

public slots:
    // "Hylkää", Escape and the close box: no answer.
    void reject() override;

private:
    void valmistele(Tiedostovalinta::Tarkoitus tarkoitus, const QString& otsikko, const QString& tarkennin);
    QString nayta();
    // Moves to the folder when it can be entered; otherwise asks the file-error
    // question, tries again on "Uudelleen" and gives false when the user gives up.
    bool siirry(const QString& kansio);

    void Asema_Change();
    void Polku_Change(QTreeWidgetItem* rivi);
    void TiedLista_Click();
    void OK_Click();

    Tiedostovalinta::Tarkoitus tarkoitus_ = Tiedostovalinta::Tarkoitus::AvaaSuunnitelma;
    QString tarkennin_;
    QString kansio_;
};
