
//*****************************************************************************************
//
// Diese Datei wurde automatisch erzeugt durch das Tool
// Zeichenwandler_V3_4b.exe v0.0.2b-r80
//
// Halvard
//
//*****************************************************************************************

#include <inttypes.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/interrupt.h>

#include <version.h>

#include <globals.h>
#include <hardware.h>
#include <params.h>
#include <spi.h>
#include <sci.h>
#include <escapes.h>
#include <zeile.h>
#include <prn_int.h>

extern fnt_typ Ziffern;  // font.nr=0


uint8_t hinweis[] __attribute__ ((section (".FNT_GRAPHIK"))) = "\
Papier\040\374berpr\374fen\012\000";


makro_typ text_descr_array[] __attribute__ ((section (".TEXT_PTR"))) = {
  {hinweis, sizeof(hinweis) - 1},
  {0, 0}
};


fnt_typ *fnt_ptr_array[14+1] __attribute__ ((section (".FNT_PTR")))= {
  &Ziffern,  // font.nr=0
  0
};


uint8_t fnt_zk_nr[] __attribute__ ((section (".FNT_GRAPHIK"))) = "A-1";

uint8_t *fnt_zk_nr_ptr  __attribute__ ((section (".FNT_ZK_NR")))= &fnt_zk_nr[0];


//*****************************************************************************************
//*
//* Font-Graphikdaten fuer Font Ziffern:
//*
//*****************************************************************************************

uint8_t Ziffern_chr0[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   0   HEX:  0

};

uint8_t Ziffern_chr1[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   1   HEX:  1

};

uint8_t Ziffern_chr2[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   2   HEX:  2

};

uint8_t Ziffern_chr3[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   3   HEX:  3

};

uint8_t Ziffern_chr4[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   4   HEX:  4

};

uint8_t Ziffern_chr5[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   5   HEX:  5

};

uint8_t Ziffern_chr6[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   6   HEX:  6

};

uint8_t Ziffern_chr7[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   7   HEX:  7

};

uint8_t Ziffern_chr8[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   8   HEX:  8

};

uint8_t Ziffern_chr9[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:   9   HEX:  9

};

uint8_t Ziffern_chr10[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  10   HEX:  a

};

uint8_t Ziffern_chr11[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  11   HEX:  b

};

uint8_t Ziffern_chr12[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  12   HEX:  c

};

uint8_t Ziffern_chr13[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  13   HEX:  d

};

uint8_t Ziffern_chr14[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  14   HEX:  e

};

uint8_t Ziffern_chr15[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  15   HEX:  f

};

uint8_t Ziffern_chr16[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  16   HEX: 10

};

uint8_t Ziffern_chr17[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  17   HEX: 11

};

uint8_t Ziffern_chr18[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  18   HEX: 12

};

uint8_t Ziffern_chr19[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  19   HEX: 13

};

uint8_t Ziffern_chr20[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  20   HEX: 14

};

uint8_t Ziffern_chr21[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  21   HEX: 15

};

uint8_t Ziffern_chr22[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  22   HEX: 16

};

uint8_t Ziffern_chr23[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  23   HEX: 17

};

uint8_t Ziffern_chr24[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  24   HEX: 18

};

uint8_t Ziffern_chr25[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  25   HEX: 19

};

uint8_t Ziffern_chr26[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  26   HEX: 1a

};

uint8_t Ziffern_chr27[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  27   HEX: 1b

};

uint8_t Ziffern_chr28[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  28   HEX: 1c

};

uint8_t Ziffern_chr29[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  29   HEX: 1d

};

uint8_t Ziffern_chr30[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  30   HEX: 1e

};

uint8_t Ziffern_chr31[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  31   HEX: 1f

};

uint8_t Ziffern_chr32[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ:  32   HEX: 20

};

uint8_t Ziffern_chr33[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: !   DEZ:  33   HEX: 21

};

uint8_t Ziffern_chr34[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: "   DEZ:  34   HEX: 22

};

uint8_t Ziffern_chr35[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: #   DEZ:  35   HEX: 23

};

uint8_t Ziffern_chr36[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: $   DEZ:  36   HEX: 24

};

uint8_t Ziffern_chr37[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: %   DEZ:  37   HEX: 25

};

uint8_t Ziffern_chr38[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: &   DEZ:  38   HEX: 26

};

uint8_t Ziffern_chr39[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: '   DEZ:  39   HEX: 27

};

uint8_t Ziffern_chr40[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: (   DEZ:  40   HEX: 28

};

uint8_t Ziffern_chr41[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: )   DEZ:  41   HEX: 29

};

uint8_t Ziffern_chr42[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: *   DEZ:  42   HEX: 2a

};

uint8_t Ziffern_chr43[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: +   DEZ:  43   HEX: 2b

};

uint8_t Ziffern_chr44[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ,   DEZ:  44   HEX: 2c

};

uint8_t Ziffern_chr46[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: .   DEZ:  46   HEX: 2e

};

uint8_t Ziffern_chr47[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: /   DEZ:  47   HEX: 2f

};

uint8_t Ziffern_chr48[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 0   DEZ:  48   HEX: 30
0x3f, 0x80, 0x61, 0x80, 0x61, 0x80, 0x61, 0x80, 
  0x61, 0x80, 0x61, 0x80, 0x3f, 0x80
};

uint8_t Ziffern_chr49[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 1   DEZ:  49   HEX: 31

};

uint8_t Ziffern_chr50[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 2   DEZ:  50   HEX: 32

};

uint8_t Ziffern_chr51[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 3   DEZ:  51   HEX: 33

};

uint8_t Ziffern_chr52[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 4   DEZ:  52   HEX: 34

};

uint8_t Ziffern_chr53[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 5   DEZ:  53   HEX: 35

};

uint8_t Ziffern_chr54[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 6   DEZ:  54   HEX: 36

};

uint8_t Ziffern_chr55[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 7   DEZ:  55   HEX: 37

};

uint8_t Ziffern_chr56[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 8   DEZ:  56   HEX: 38
0x3f, 0x80, 0x61, 0x80, 0x61, 0x80, 0x3f, 0x80, 
  0x61, 0x80, 0x61, 0x80, 0x3f, 0x80
};

uint8_t Ziffern_chr57[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: 9   DEZ:  57   HEX: 39

};

uint8_t Ziffern_chr58[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: :   DEZ:  58   HEX: 3a

};

uint8_t Ziffern_chr59[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ;   DEZ:  59   HEX: 3b

};

uint8_t Ziffern_chr60[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: <   DEZ:  60   HEX: 3c

};

uint8_t Ziffern_chr61[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: =   DEZ:  61   HEX: 3d

};

uint8_t Ziffern_chr62[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: >   DEZ:  62   HEX: 3e

};

uint8_t Ziffern_chr63[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ?   DEZ:  63   HEX: 3f

};

uint8_t Ziffern_chr64[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: @   DEZ:  64   HEX: 40

};

uint8_t Ziffern_chr65[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: A   DEZ:  65   HEX: 41

};

uint8_t Ziffern_chr66[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: B   DEZ:  66   HEX: 42

};

uint8_t Ziffern_chr67[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: C   DEZ:  67   HEX: 43

};

uint8_t Ziffern_chr68[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: D   DEZ:  68   HEX: 44

};

uint8_t Ziffern_chr69[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: E   DEZ:  69   HEX: 45

};

uint8_t Ziffern_chr70[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: F   DEZ:  70   HEX: 46

};

uint8_t Ziffern_chr71[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: G   DEZ:  71   HEX: 47

};

uint8_t Ziffern_chr72[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: H   DEZ:  72   HEX: 48

};

uint8_t Ziffern_chr73[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: I   DEZ:  73   HEX: 49

};

uint8_t Ziffern_chr74[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: J   DEZ:  74   HEX: 4a

};

uint8_t Ziffern_chr75[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: K   DEZ:  75   HEX: 4b

};

uint8_t Ziffern_chr76[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: L   DEZ:  76   HEX: 4c

};

uint8_t Ziffern_chr77[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: M   DEZ:  77   HEX: 4d

};

uint8_t Ziffern_chr78[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: N   DEZ:  78   HEX: 4e

};

uint8_t Ziffern_chr79[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: O   DEZ:  79   HEX: 4f

};

uint8_t Ziffern_chr80[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: P   DEZ:  80   HEX: 50

};

uint8_t Ziffern_chr81[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Q   DEZ:  81   HEX: 51

};

uint8_t Ziffern_chr82[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: R   DEZ:  82   HEX: 52

};

uint8_t Ziffern_chr83[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: S   DEZ:  83   HEX: 53

};

uint8_t Ziffern_chr84[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: T   DEZ:  84   HEX: 54

};

uint8_t Ziffern_chr85[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: U   DEZ:  85   HEX: 55

};

uint8_t Ziffern_chr86[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: V   DEZ:  86   HEX: 56

};

uint8_t Ziffern_chr87[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: W   DEZ:  87   HEX: 57

};

uint8_t Ziffern_chr88[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: X   DEZ:  88   HEX: 58

};

uint8_t Ziffern_chr89[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Y   DEZ:  89   HEX: 59

};

uint8_t Ziffern_chr90[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Z   DEZ:  90   HEX: 5a

};

uint8_t Ziffern_chr91[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: [   DEZ:  91   HEX: 5b

};

uint8_t Ziffern_chr92[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: \   DEZ:  92   HEX: 5c

};

uint8_t Ziffern_chr93[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ]   DEZ:  93   HEX: 5d

};

uint8_t Ziffern_chr94[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ^   DEZ:  94   HEX: 5e

};

uint8_t Ziffern_chr95[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: _   DEZ:  95   HEX: 5f

};

uint8_t Ziffern_chr96[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: `   DEZ:  96   HEX: 60

};

uint8_t Ziffern_chr97[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: a   DEZ:  97   HEX: 61

};

uint8_t Ziffern_chr98[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: b   DEZ:  98   HEX: 62

};

uint8_t Ziffern_chr99[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: c   DEZ:  99   HEX: 63

};

uint8_t Ziffern_chr100[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: d   DEZ: 100   HEX: 64

};

uint8_t Ziffern_chr101[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: e   DEZ: 101   HEX: 65

};

uint8_t Ziffern_chr102[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: f   DEZ: 102   HEX: 66

};

uint8_t Ziffern_chr103[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: g   DEZ: 103   HEX: 67

};

uint8_t Ziffern_chr104[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: h   DEZ: 104   HEX: 68

};

uint8_t Ziffern_chr105[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: i   DEZ: 105   HEX: 69

};

uint8_t Ziffern_chr106[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: j   DEZ: 106   HEX: 6a

};

uint8_t Ziffern_chr107[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: k   DEZ: 107   HEX: 6b

};

uint8_t Ziffern_chr108[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: l   DEZ: 108   HEX: 6c

};

uint8_t Ziffern_chr109[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: m   DEZ: 109   HEX: 6d

};

uint8_t Ziffern_chr110[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: n   DEZ: 110   HEX: 6e

};

uint8_t Ziffern_chr112[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: p   DEZ: 112   HEX: 70

};

uint8_t Ziffern_chr113[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: q   DEZ: 113   HEX: 71

};

uint8_t Ziffern_chr114[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: r   DEZ: 114   HEX: 72

};

uint8_t Ziffern_chr115[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: s   DEZ: 115   HEX: 73

};

uint8_t Ziffern_chr116[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: t   DEZ: 116   HEX: 74

};

uint8_t Ziffern_chr117[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: u   DEZ: 117   HEX: 75

};

uint8_t Ziffern_chr118[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: v   DEZ: 118   HEX: 76

};

uint8_t Ziffern_chr119[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: w   DEZ: 119   HEX: 77

};

uint8_t Ziffern_chr120[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: x   DEZ: 120   HEX: 78

};

uint8_t Ziffern_chr121[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: y   DEZ: 121   HEX: 79

};

uint8_t Ziffern_chr122[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: z   DEZ: 122   HEX: 7a

};

uint8_t Ziffern_chr123[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: {   DEZ: 123   HEX: 7b

};

uint8_t Ziffern_chr124[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: |   DEZ: 124   HEX: 7c

};

uint8_t Ziffern_chr125[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: }   DEZ: 125   HEX: 7d

};

uint8_t Ziffern_chr126[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ~   DEZ: 126   HEX: 7e

};

uint8_t Ziffern_chr127[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 127   HEX: 7f

};

uint8_t Ziffern_chr128[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: €   DEZ: 128   HEX: 80

};

uint8_t Ziffern_chr129[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 129   HEX: 81

};

uint8_t Ziffern_chr130[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ‚   DEZ: 130   HEX: 82

};

uint8_t Ziffern_chr131[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ƒ   DEZ: 131   HEX: 83

};

uint8_t Ziffern_chr132[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: „   DEZ: 132   HEX: 84

};

uint8_t Ziffern_chr133[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: …   DEZ: 133   HEX: 85

};

uint8_t Ziffern_chr134[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: †   DEZ: 134   HEX: 86

};

uint8_t Ziffern_chr135[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ‡   DEZ: 135   HEX: 87

};

uint8_t Ziffern_chr136[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ˆ   DEZ: 136   HEX: 88

};

uint8_t Ziffern_chr137[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ‰   DEZ: 137   HEX: 89

};

uint8_t Ziffern_chr138[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Š   DEZ: 138   HEX: 8a

};

uint8_t Ziffern_chr139[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ‹   DEZ: 139   HEX: 8b

};

uint8_t Ziffern_chr140[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Œ   DEZ: 140   HEX: 8c

};

uint8_t Ziffern_chr141[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 141   HEX: 8d

};

uint8_t Ziffern_chr142[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ž   DEZ: 142   HEX: 8e

};

uint8_t Ziffern_chr143[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 143   HEX: 8f

};

uint8_t Ziffern_chr144[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 144   HEX: 90

};

uint8_t Ziffern_chr145[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ‘   DEZ: 145   HEX: 91

};

uint8_t Ziffern_chr146[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ’   DEZ: 146   HEX: 92

};

uint8_t Ziffern_chr147[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: “   DEZ: 147   HEX: 93

};

uint8_t Ziffern_chr148[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ”   DEZ: 148   HEX: 94

};

uint8_t Ziffern_chr149[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: •   DEZ: 149   HEX: 95

};

uint8_t Ziffern_chr150[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: –   DEZ: 150   HEX: 96

};

uint8_t Ziffern_chr151[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: —   DEZ: 151   HEX: 97

};

uint8_t Ziffern_chr152[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ˜   DEZ: 152   HEX: 98

};

uint8_t Ziffern_chr153[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ™   DEZ: 153   HEX: 99

};

uint8_t Ziffern_chr154[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: š   DEZ: 154   HEX: 9a

};

uint8_t Ziffern_chr155[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ›   DEZ: 155   HEX: 9b

};

uint8_t Ziffern_chr156[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: œ   DEZ: 156   HEX: 9c

};

uint8_t Ziffern_chr157[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:    DEZ: 157   HEX: 9d

};

uint8_t Ziffern_chr158[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ž   DEZ: 158   HEX: 9e

};

uint8_t Ziffern_chr159[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ÿ   DEZ: 159   HEX: 9f

};

uint8_t Ziffern_chr160[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII:     DEZ: 160   HEX: a0

};

uint8_t Ziffern_chr161[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¡   DEZ: 161   HEX: a1

};

uint8_t Ziffern_chr162[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¢   DEZ: 162   HEX: a2

};

uint8_t Ziffern_chr163[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: £   DEZ: 163   HEX: a3

};

uint8_t Ziffern_chr164[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¤   DEZ: 164   HEX: a4

};

uint8_t Ziffern_chr165[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¥   DEZ: 165   HEX: a5

};

uint8_t Ziffern_chr166[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¦   DEZ: 166   HEX: a6

};

uint8_t Ziffern_chr167[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: §   DEZ: 167   HEX: a7

};

uint8_t Ziffern_chr168[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¨   DEZ: 168   HEX: a8

};

uint8_t Ziffern_chr169[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ©   DEZ: 169   HEX: a9

};

uint8_t Ziffern_chr170[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ª   DEZ: 170   HEX: aa

};

uint8_t Ziffern_chr171[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: «   DEZ: 171   HEX: ab

};

uint8_t Ziffern_chr172[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¬   DEZ: 172   HEX: ac

};

uint8_t Ziffern_chr173[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ­   DEZ: 173   HEX: ad

};

uint8_t Ziffern_chr174[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ®   DEZ: 174   HEX: ae

};

uint8_t Ziffern_chr175[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¯   DEZ: 175   HEX: af

};

uint8_t Ziffern_chr176[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: °   DEZ: 176   HEX: b0

};

uint8_t Ziffern_chr177[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ±   DEZ: 177   HEX: b1

};

uint8_t Ziffern_chr178[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ²   DEZ: 178   HEX: b2

};

uint8_t Ziffern_chr179[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ³   DEZ: 179   HEX: b3

};

uint8_t Ziffern_chr180[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ´   DEZ: 180   HEX: b4

};

uint8_t Ziffern_chr181[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: µ   DEZ: 181   HEX: b5

};

uint8_t Ziffern_chr182[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¶   DEZ: 182   HEX: b6

};

uint8_t Ziffern_chr183[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ·   DEZ: 183   HEX: b7

};

uint8_t Ziffern_chr184[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¸   DEZ: 184   HEX: b8

};

uint8_t Ziffern_chr185[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¹   DEZ: 185   HEX: b9

};

uint8_t Ziffern_chr186[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: º   DEZ: 186   HEX: ba

};

uint8_t Ziffern_chr187[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: »   DEZ: 187   HEX: bb

};

uint8_t Ziffern_chr188[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¼   DEZ: 188   HEX: bc

};

uint8_t Ziffern_chr189[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ½   DEZ: 189   HEX: bd

};

uint8_t Ziffern_chr190[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¾   DEZ: 190   HEX: be

};

uint8_t Ziffern_chr191[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ¿   DEZ: 191   HEX: bf

};

uint8_t Ziffern_chr192[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: À   DEZ: 192   HEX: c0

};

uint8_t Ziffern_chr193[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Á   DEZ: 193   HEX: c1

};

uint8_t Ziffern_chr194[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Â   DEZ: 194   HEX: c2

};

uint8_t Ziffern_chr195[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ã   DEZ: 195   HEX: c3

};

uint8_t Ziffern_chr196[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ä   DEZ: 196   HEX: c4

};

uint8_t Ziffern_chr197[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Å   DEZ: 197   HEX: c5

};

uint8_t Ziffern_chr198[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Æ   DEZ: 198   HEX: c6

};

uint8_t Ziffern_chr199[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ç   DEZ: 199   HEX: c7

};

uint8_t Ziffern_chr200[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: È   DEZ: 200   HEX: c8

};

uint8_t Ziffern_chr201[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: É   DEZ: 201   HEX: c9

};

uint8_t Ziffern_chr202[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ê   DEZ: 202   HEX: ca

};

uint8_t Ziffern_chr203[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ë   DEZ: 203   HEX: cb

};

uint8_t Ziffern_chr204[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ì   DEZ: 204   HEX: cc

};

uint8_t Ziffern_chr205[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Í   DEZ: 205   HEX: cd

};

uint8_t Ziffern_chr206[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Î   DEZ: 206   HEX: ce

};

uint8_t Ziffern_chr207[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ï   DEZ: 207   HEX: cf

};

uint8_t Ziffern_chr208[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ð   DEZ: 208   HEX: d0

};

uint8_t Ziffern_chr209[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ñ   DEZ: 209   HEX: d1

};

uint8_t Ziffern_chr210[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ò   DEZ: 210   HEX: d2

};

uint8_t Ziffern_chr211[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ó   DEZ: 211   HEX: d3

};

uint8_t Ziffern_chr212[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ô   DEZ: 212   HEX: d4

};

uint8_t Ziffern_chr213[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Õ   DEZ: 213   HEX: d5

};

uint8_t Ziffern_chr214[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ö   DEZ: 214   HEX: d6

};

uint8_t Ziffern_chr215[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ×   DEZ: 215   HEX: d7

};

uint8_t Ziffern_chr216[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ø   DEZ: 216   HEX: d8

};

uint8_t Ziffern_chr217[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ù   DEZ: 217   HEX: d9

};

uint8_t Ziffern_chr218[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ú   DEZ: 218   HEX: da

};

uint8_t Ziffern_chr219[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Û   DEZ: 219   HEX: db

};

uint8_t Ziffern_chr220[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ü   DEZ: 220   HEX: dc

};

uint8_t Ziffern_chr221[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Ý   DEZ: 221   HEX: dd

};

uint8_t Ziffern_chr222[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: Þ   DEZ: 222   HEX: de

};

uint8_t Ziffern_chr223[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ß   DEZ: 223   HEX: df

};

uint8_t Ziffern_chr224[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: à   DEZ: 224   HEX: e0

};

uint8_t Ziffern_chr225[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: á   DEZ: 225   HEX: e1

};

uint8_t Ziffern_chr226[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: â   DEZ: 226   HEX: e2

};

uint8_t Ziffern_chr227[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ã   DEZ: 227   HEX: e3

};

uint8_t Ziffern_chr228[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ä   DEZ: 228   HEX: e4

};

uint8_t Ziffern_chr229[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: å   DEZ: 229   HEX: e5

};

uint8_t Ziffern_chr230[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: æ   DEZ: 230   HEX: e6

};

uint8_t Ziffern_chr231[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ç   DEZ: 231   HEX: e7

};

uint8_t Ziffern_chr232[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: è   DEZ: 232   HEX: e8

};

uint8_t Ziffern_chr233[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: é   DEZ: 233   HEX: e9

};

uint8_t Ziffern_chr234[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ê   DEZ: 234   HEX: ea

};

uint8_t Ziffern_chr235[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ë   DEZ: 235   HEX: eb

};

uint8_t Ziffern_chr236[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ì   DEZ: 236   HEX: ec

};

uint8_t Ziffern_chr237[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: í   DEZ: 237   HEX: ed

};

uint8_t Ziffern_chr238[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: î   DEZ: 238   HEX: ee

};

uint8_t Ziffern_chr239[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ï   DEZ: 239   HEX: ef

};

uint8_t Ziffern_chr240[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ð   DEZ: 240   HEX: f0

};

uint8_t Ziffern_chr241[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ñ   DEZ: 241   HEX: f1

};

uint8_t Ziffern_chr242[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ò   DEZ: 242   HEX: f2

};

uint8_t Ziffern_chr243[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ó   DEZ: 243   HEX: f3

};

uint8_t Ziffern_chr244[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ô   DEZ: 244   HEX: f4

};

uint8_t Ziffern_chr245[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: õ   DEZ: 245   HEX: f5

};

uint8_t Ziffern_chr246[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ö   DEZ: 246   HEX: f6

};

uint8_t Ziffern_chr247[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ÷   DEZ: 247   HEX: f7

};

uint8_t Ziffern_chr248[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ø   DEZ: 248   HEX: f8

};

uint8_t Ziffern_chr249[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ù   DEZ: 249   HEX: f9

};

uint8_t Ziffern_chr250[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ú   DEZ: 250   HEX: fa

};

uint8_t Ziffern_chr251[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: û   DEZ: 251   HEX: fb

};

uint8_t Ziffern_chr252[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ü   DEZ: 252   HEX: fc

};

uint8_t Ziffern_chr253[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ý   DEZ: 253   HEX: fd

};

uint8_t Ziffern_chr254[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: þ   DEZ: 254   HEX: fe

};

uint8_t Ziffern_chr255[] __attribute__ ((section (".FNT_GRAPHIK")))= {    // ASCII: ÿ   DEZ: 255   HEX: ff

};

// included: ASCII: -   DEZ:  45   HEX: 2d
// included: ASCII: o   DEZ: 111   HEX: 6f


//*****************************************************************************************
//*
//* Font-Descriptor fuer Font Ziffern:
//*
//*****************************************************************************************


fnt_typ Ziffern __attribute__ ((section (".FNT_DESCR")))= {
  12,		// Hoehe des Fonts in Linien
  10,		// Anfang der Unterstrichen-Linie (inklusive dieser Linie)
  11,		// Ende der Unterstrichen-Linie   (exklusive dieser Linie)
  246,		// >0: Breite des Fonts in Bytes; <0: Breite des Fonts in Pixeln
  0,		// =0 (8bit font) erstes Zeichen im Font
  0,		// =0 (8bit font) letztes Zeichen im Font
  0, 		// =0 (8bit font) wenn Zeichen im Font nicht vorhanden, wird es durch dieses ersetzt
  "Ziffern",
  {
    { 0xff, &Ziffern_chr0[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr1[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr2[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr3[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr4[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr5[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr6[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr7[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr8[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr9[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr10[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr11[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr12[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr13[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr14[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr15[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr16[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr17[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr18[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr19[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr20[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr21[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr22[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr23[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr24[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr25[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr26[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr27[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr28[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr29[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr30[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr31[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr32[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr33[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr34[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr35[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr36[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr37[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr38[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr39[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr40[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr41[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr42[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr43[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr44[0] } /* Graphik-Adr.: 0x010317 */,
    { 0x56, &Ziffern_chr56[0] } /* INCLUDED! */ /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr46[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr47[0] } /* Graphik-Adr.: 0x010317 */,
    { 0x23, &Ziffern_chr48[0] } /* Graphik-Adr.: 0x010317 */,
    { 0xff, &Ziffern_chr49[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr50[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr51[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr52[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr53[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr54[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr55[0] } /* Graphik-Adr.: 0x010325 */,
    { 0x23, &Ziffern_chr56[0] } /* Graphik-Adr.: 0x010325 */,
    { 0xff, &Ziffern_chr57[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr58[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr59[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr60[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr61[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr62[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr63[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr64[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr65[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr66[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr67[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr68[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr69[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr70[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr71[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr72[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr73[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr74[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr75[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr76[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr77[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr78[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr79[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr80[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr81[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr82[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr83[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr84[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr85[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr86[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr87[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr88[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr89[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr90[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr91[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr92[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr93[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr94[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr95[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr96[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr97[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr98[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr99[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr100[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr101[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr102[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr103[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr104[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr105[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr106[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr107[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr108[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr109[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr110[0] } /* Graphik-Adr.: 0x010333 */,
    { 0x56, &Ziffern_chr56[2] } /* INCLUDED! */ /* Graphik-Adr.: 0x010327 */,
    { 0xff, &Ziffern_chr112[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr113[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr114[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr115[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr116[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr117[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr118[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr119[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr120[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr121[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr122[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr123[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr124[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr125[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr126[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr127[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr128[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr129[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr130[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr131[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr132[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr133[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr134[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr135[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr136[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr137[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr138[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr139[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr140[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr141[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr142[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr143[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr144[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr145[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr146[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr147[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr148[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr149[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr150[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr151[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr152[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr153[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr154[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr155[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr156[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr157[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr158[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr159[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr160[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr161[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr162[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr163[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr164[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr165[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr166[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr167[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr168[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr169[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr170[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr171[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr172[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr173[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr174[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr175[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr176[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr177[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr178[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr179[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr180[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr181[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr182[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr183[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr184[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr185[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr186[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr187[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr188[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr189[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr190[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr191[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr192[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr193[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr194[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr195[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr196[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr197[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr198[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr199[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr200[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr201[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr202[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr203[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr204[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr205[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr206[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr207[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr208[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr209[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr210[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr211[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr212[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr213[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr214[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr215[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr216[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr217[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr218[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr219[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr220[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr221[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr222[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr223[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr224[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr225[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr226[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr227[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr228[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr229[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr230[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr231[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr232[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr233[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr234[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr235[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr236[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr237[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr238[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr239[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr240[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr241[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr242[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr243[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr244[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr245[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr246[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr247[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr248[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr249[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr250[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr251[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr252[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr253[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr254[0] } /* Graphik-Adr.: 0x010333 */,
    { 0xff, &Ziffern_chr255[0] } /* Graphik-Adr.: 0x010333 */
  }
};



// end of file

