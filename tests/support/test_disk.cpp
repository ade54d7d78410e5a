#include "support/test_disk.h"

#include <QFile>

bool TestDisk::take(const QString& step, const Path& path, const Path& other)
{
    if (m_stepsLeft-- <= 0) {
        m_stepsLeft = -1;
        return false;
    }
    QStringList words{step, QFile::decodeName(path.c_str())};
    if (!other.empty())
        words << QFile::decodeName(other.c_str());
    steps << words.join(' ');
    return true;
}
