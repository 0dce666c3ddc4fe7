#pragma once

#include <QString>
#include <QStringView>

// How the learner's text is read.
enum class Suchform {
    Ueberall,   // the text anywhere in a row
    GanzeZelle, // a double quote in the text: a cell that is exactly the text without the quotes
    Zellende,   // a trailing blank: a cell that ends with the text before the blank
};

// The search text made into the piece that is looked for in each row's search text, where every
// cell stands between two "@": "@haus@" finds a whole cell and "haus@" a cell's ending.
class Suchmuster {
public:
    explicit Suchmuster(const QString& eingabe);

    Suchform form() const { return m_form; }
    // What is looked for, in lower case; empty for an empty search text, which every row holds.
    const QString& nadel() const { return m_nadel; }
    bool trifft(QStringView text) const;

private:
    Suchform m_form = Suchform::Ueberall;
    QString m_nadel;
};
