// Settings tests keep their settings file in the test's own temporary folder.
#pragma once
#include "settings/StartDir.h"

#include <QDir>
#include <gtest/gtest.h>

class SettingsInTestFolder : public testing::Test {
protected:
    void SetUp() override { bv::setStartDir(QDir::currentPath()); }
    void TearDown() override { bv::setStartDir(QString()); }
};
