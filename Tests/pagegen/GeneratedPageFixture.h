#pragma once
// The fixture of the generated-page tests: a frame, and the page built into a notebook on
// it the way the program's frame builds its pages.

#include "framework/GuiBuilder.h"
#include "framework/TamselPage.h" // written by the generator at build time

#include <gtest/gtest.h>
#include <wx/frame.h>

class GeneratedPageFixture : public ::testing::Test
{
protected:
    void SetUp() override { mpFrame = new wxFrame(nullptr, wxID_ANY, "generated page"); }
    void TearDown() override { delete mpFrame; }

    GeneratedPage* Build()
    {
        auto* page = new GeneratedPage();
        GuiBuilder S(mpFrame, bmCreate);
        S.StartNotebook();
        page->PopEx(S);
        S.EndNotebook();
        return page;
    }

    wxFrame* mpFrame = nullptr;
};
