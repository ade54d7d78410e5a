#pragma once

#include "export/templates.h"
#include "ui/file_name_dialog.h"

/// Writes one file, which replaces an earlier one only when it is complete, and closes.
class ExportDialog : public FileNameDialog
{
    Q_OBJECT

protected:
    using FileNameDialog::FileNameDialog;

    /// The form is named in the status line.
    void writeFile(const QString& name, const QString& form, const std::function<QByteArray()>& render);
};

class Sparatxt : public ExportDialog
{
    Q_OBJECT

public:
    Sparatxt(QWidget& owner, const Character& character, SheetTemplate sheet);

private:
    void save(const QString& name) override;

    const Character& m_character;
    SheetTemplate m_sheet;
};

class HTML : public ExportDialog
{
    Q_OBJECT

public:
    HTML(QWidget& owner, const Character& character, const SheetTemplate& sheet);

private:
    void save(const QString& name) override;

    QTimer& m_jobTimer;
    QString m_name; ///< As it stood when "Spara" was pressed.
};
