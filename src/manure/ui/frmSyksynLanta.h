#pragma once

#include "manure/Syyslannat.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Lannan levitys": one manure spreading after the harvest, for the next crop.
class frmSyksynLanta : public QDialog {
    Q_OBJECT
public:
    explicit frmSyksynLanta(QWidget* parent = nullptr);

    // Asks modally; true when saved, with the spreading's text (empty for
    // "Ei mitään") in teksti.
    static bool SyksynLanta(QString& teksti, QWidget* parent = nullptr);
    // The type list from the plan's manure types, nothing chosen.
    void Valmistele(const LantalajiTaulukkoTyyppi& lantalajit);
    const QString& teksti() const { return teksti_; }

    QComboBox* cmbLantanimet;
    QLineEdit* txtMaara;
    QComboBox* cmbYksikko;
    QLineEdit* txtPvm;
    QPushButton* cmdOK;
    QPushButton* cmdHylkaa;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void cmdOK_Click();

    QString teksti_;
};
