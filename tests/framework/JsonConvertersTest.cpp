/*
 * Exercises the text forms of colours, vectors and asset references in both directions, through
 * Json conversion and, for colours and vectors, also through Write and Parse directly. Parse gives
 * an empty result for malformed text, and the Json conversion decides what follows: a colour
 * becomes white with a warning, a vector throws. Vector text depends on a shared decimal
 * separator, so the tests that change it do so through a scope object that restores it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/AssetReferenceJsonConverter.h"
#include "framework/ColorJsonConverter.h"
#include "framework/NumberCulture.h"
#include "framework/Vector3JsonConverter.h"
#include "platform/core/Log.h"

using engine::Color;
using engine::Vector3;
using Kova::ColorJsonConverter;
using Kova::Json;
using Kova::Vector3JsonConverter;

namespace {

TEST(ColorJsonConverterTest, WritesEightUpperCaseDigitsRoundingEachChannel) {
  EXPECT_EQ(ColorJsonConverter::Write(Color::White()), "#FFFFFFFF");
  EXPECT_EQ(ColorJsonConverter::Write({1, 0, 0, 128.0f / 255}), "#FF000080");
  // 0.5 * 255 = 127.5 rounds to 128 (80 in hex) and 0.25 * 255 = 63.75 rounds to 64 (40). Cutting
  // the fraction off would give 7F and 3F.
  EXPECT_EQ(ColorJsonConverter::Write({0.5f, 0.25f, 0, 1}), "#804000FF");
  // Out-of-range channels are clamped, NaN is dark rather than garbage.
  EXPECT_EQ(ColorJsonConverter::Write({2, -1, NAN, 1}), "#FF0000FF");
}

TEST(ColorJsonConverterTest, ReadsTheHtmlForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  const Case cases[] = {
      {"#FFFFFFFF", {1, 1, 1, 1}},
      {"#FF000080", {1, 0, 0, 128.0f / 255}},
      {"#00ff00", {0, 1, 0, 1}},           // six digits: opaque
      {"#F008", {1, 0, 0, 0x88 / 255.0f}},  // four digits: each doubled
      {"#00F", {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    auto color = ColorJsonConverter::Parse(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_FLOAT_EQ(color->r, c.expected.r) << c.text;
    EXPECT_FLOAT_EQ(color->g, c.expected.g) << c.text;
    EXPECT_FLOAT_EQ(color->b, c.expected.b) << c.text;
    EXPECT_FLOAT_EQ(color->a, c.expected.a) << c.text;
  }
}

TEST(ColorJsonConverterTest, UnreadableTextReadsAsWhiteWithAWarning) {
  // In order: empty, no leading `#`, five digits, letters that are not hex, too many digits, and a
  // colour name.
  for (const char* text : {"", "FFFFFFFF", "#FFFFF", "#GG0000", "#FFFFFFFFFF", "red"}) {
    EXPECT_FALSE(ColorJsonConverter::Parse(text)) << text;
  }
  engine::LogCapture log;
  Color color;
  Json(std::string("#12")).get_to(color);
  EXPECT_EQ(color, Color::White());
  EXPECT_TRUE(log.Contains("ColorJsonConverter: unreadable colour \"#12\""));
  // A colour that is not even a string fails the record.
  EXPECT_THROW(Json(5).get_to(color), Json::exception);
}

// Puts the separator back so other tests see the default culture.
class CultureScope {
 public:
  // The old separator is read in the initializer list, before the body replaces it.
  explicit CultureScope(char separator) : old_(Kova::NumberCulture::DecimalSeparator()) {
    Kova::NumberCulture::SetDecimalSeparator(separator);
  }
  ~CultureScope() { Kova::NumberCulture::SetDecimalSeparator(old_); }

 private:
  char old_;
};

TEST(Vector3JsonConverterTest, WritesInTheCultureAndReadsBack) {
  struct Case {
    char separator;
    const char* written;
  };
  // Components are joined with `=`, so a decimal comma cannot be taken for the border between two
  // numbers.
  for (const Case& c : {Case{'.', "1.5=0=-2"}, Case{',', "1,5=0=-2"}}) {
    CultureScope culture(c.separator);
    Json json = Vector3{1.5f, 0, -2};
    EXPECT_EQ(json.get<std::string>(), c.written);
    EXPECT_EQ(json.get<Vector3>(), (Vector3{1.5f, 0, -2}));
  }
}

TEST(Vector3JsonConverterTest, KeepsFloatsExactThroughText) {
  // 0.1f has no exact decimal form, and the comparison allows no tolerance, so Write must give
  // enough digits for Parse to arrive at the same float.
  const Vector3 v{0.1f, 123456.78f, -3.0e-7f};
  EXPECT_EQ(*Vector3JsonConverter::Parse(Vector3JsonConverter::Write(v)), v);
}

TEST(Vector3JsonConverterTest, ReadsTextWrittenUnderTheOtherCulture) {
  // The comma is in force while the text uses points, so stored text must stay readable after the
  // separator changes.
  CultureScope culture(',');
  EXPECT_EQ(*Vector3JsonConverter::Parse("1.5=0.25=-2"), (Vector3{1.5f, 0.25f, -2}));
}

TEST(Vector3JsonConverterTest, MalformedTextIsAnErrorNeverAZero) {
  // Covers a wrong number of components, an empty one, letters, trailing characters after a
  // number, values that are not finite, and a second decimal point.
  for (const char* text : {"", "1=2", "1=2=3=4", "1==3", "a=b=c", "1=2=x", "1=2=3 4", "nan=0=0", "inf=0=0", "1.5.2=0=0"}) {
    EXPECT_FALSE(Vector3JsonConverter::Parse(text)) << text;
    EXPECT_THROW(Json(std::string(text)).get<Vector3>(), Json::exception) << text;
  }
}

TEST(AssetReferenceJsonConverterTest, ReadsIdAndOptionalSubObject) {
  struct Case {
    const char* text;
    const char* id;
    const char* sub;
  };
  // Empty brackets mean the same as no brackets, and a surplus closing bracket does not become
  // part of the sub-object name.
  const Case cases[] = {
      {"abc", "abc", ""},
      {"abc[icon_1]", "abc", "icon_1"},
      {"sprites/ui/icons.png[icon_1]", "sprites/ui/icons.png", "icon_1"},
      {"abc[]", "abc", ""},
      {"abc[x]]", "abc", "x"},
  };
  for (const auto& c : cases) {
    auto reference = Json(std::string(c.text)).get<Kova::AssetReference>();
    EXPECT_EQ(reference.assetId(), c.id) << c.text;
    EXPECT_EQ(reference.subObjectName(), c.sub) << c.text;
  }
}

TEST(AssetReferenceJsonConverterTest, WritesTheRuntimeKeyAndTexturesTheIdAlone) {
  EXPECT_EQ(Json(Kova::AssetReference("abc", "icon_1")).get<std::string>(), "abc[icon_1]");
  EXPECT_EQ(Json(Kova::AssetReference("abc")).get<std::string>(), "abc");
  // A texture reference keeps brackets as part of its id.
  auto texture = Json(std::string("abc[icon_1]")).get<Kova::AssetReferenceTexture2D>();
  EXPECT_EQ(texture.assetId(), "abc[icon_1]");
  EXPECT_EQ(Json(texture).get<std::string>(), "abc[icon_1]");
  // A null value converts without throwing and gives a reference whose key is not valid.
  EXPECT_FALSE(Json(nullptr).get<Kova::AssetReference>().RuntimeKeyIsValid());
}

}  // namespace
