// Field-list fixtures that hold several classes: a line "[Class name name ...]" opens a class
// (with the names it is registered under, if any), then its rows follow in the row format of
// FormTestSupport.h ("position name kind line max-length first-version entry calculated").
#pragma once
#include "FormTestSupport.h"
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sectionfixture {

struct Section {
    std::string className;
    std::vector<std::string> registeredNames;
    std::vector<formtest::FieldRow> rows;
};

inline std::vector<Section> read(const char* fileName)
{
    std::vector<Section> sections;
    QFile f(QStringLiteral(TEST_DATA_DIR "/") + QString::fromLatin1(fileName));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << "cannot open " << fileName;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QStringList words = line.mid(1, line.size() - 2).split(' ', Qt::SkipEmptyParts);
            Section s;
            s.className = words.value(0).toStdString();
            for (int i = 1; i < words.size(); ++i)
                s.registeredNames.push_back(words[i].toStdString());
            sections.push_back(s);
            continue;
        }
        const QStringList p = line.split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(p.size(), 8) << line.toStdString();
        EXPECT_FALSE(sections.empty()) << "a row before any class: " << line.toStdString();
        if (p.size() != 8 || sections.empty())
            continue;
        sections.back().rows.push_back({p[0].toInt(), p[1].toStdString(), p[2].toStdString(), p[3].toInt(),
                                        p[4].toStdString(), p[5].toUInt(), p[6].toStdString(), p[7].toStdString()});
    }
    return sections;
}

} // namespace sectionfixture
