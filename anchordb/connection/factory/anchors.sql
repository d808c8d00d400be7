-- Factory content of the anchor database. The build turns this script into the SQLite files
-- "Anchors.mdb" and "Default Anchor Database.mdb" with the sqlite3 tool.
--
-- One table per anchor family, one row per anchor, key column "Anchor ID". Units are those of
-- the design engine: inches, square inches, ksi for steel strengths and bond stresses, kips for
-- strengths. A column that does not apply to a family holds NULL (the program reads NULL as
-- "no value" and falls back to its own rule).
--
-- The key is an INTEGER PRIMARY KEY without AUTOINCREMENT, so no sqlite_sequence table appears.

BEGIN TRANSACTION;

-- Cast-in headed and hooked bolts of ASTM F1554 rod, coarse (UNC) threads, heavy hex heads.
-- Area: effective thread area Ase = pi/4 (d - 0.9743/n)^2, n threads per inch (the standard
-- tensile stress area). Bearing Area: heavy hex head, across flats F = 1.5 d + 1/8 in., less the
-- rod: Abrg = (sqrt(3)/2) F^2 - pi/4 d^2 (1/2 in.: 0.663 - 0.196 = 0.467 sq in).
-- Min Tensile and Min Yield: the grade's specified futa and fya (ksi).
CREATE TABLE "English" (
    "Anchor ID" INTEGER NOT NULL PRIMARY KEY,
    "Anchor Description" VARCHAR(255),
    "Diameter" DOUBLE,
    "ASTM" VARCHAR(50),
    "Min Tensile" DOUBLE,
    "Min Yield" DOUBLE,
    "Area" DOUBLE,
    "Threads Per Inch" DOUBLE,
    "Bearing Area" DOUBLE,
    "Tension Steel Strength" DOUBLE,
    "Shear Steel Strength" DOUBLE,
    "Effectiveness Factor Kcr" DOUBLE,
    "Effectiveness Factor Kuncr" DOUBLE,
    "Tension Cracking Modification Factor" DOUBLE,
    "Pullout Strength Cracked Concrete" DOUBLE,
    "Pullout Strength Uncracked Concrete" DOUBLE,
    "Bond Strength Cracked Concrete" DOUBLE,
    "Bond Strength Uncracked Concrete" DOUBLE,
    "Critical Edge Distance Cac" DOUBLE,
    "Critical Edge Distance Cac Multiplier" DOUBLE,
    "Seismic Tension Pullout Strength" DOUBLE,
    "Seismic Shear Steel Strength" DOUBLE,
    "Min Edge Distance" DOUBLE,
    "Min Embedment" DOUBLE
);

INSERT INTO "English" ("Anchor ID", "Anchor Description", "Diameter", "ASTM", "Min Tensile", "Min Yield", "Area", "Threads Per Inch", "Bearing Area", "Tension Steel Strength", "Shear Steel Strength", "Effectiveness Factor Kcr", "Effectiveness Factor Kuncr", "Tension Cracking Modification Factor", "Pullout Strength Cracked Concrete", "Pullout Strength Uncracked Concrete", "Bond Strength Cracked Concrete", "Bond Strength Uncracked Concrete", "Critical Edge Distance Cac", "Critical Edge Distance Cac Multiplier", "Seismic Tension Pullout Strength", "Seismic Shear Steel Strength", "Min Edge Distance", "Min Embedment") VALUES
    (1, '1/2 in. F1554 Gr. 36 Bolt', 0.5, 'ASTM F1554 Gr. 36', 58, 36, 0.1419, 13, 0.467, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (2, '5/8 in. F1554 Gr. 36 Bolt', 0.625, 'ASTM F1554 Gr. 36', 58, 36, 0.226, 11, 0.671, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, '3/4 in. F1554 Gr. 36 Bolt', 0.75, 'ASTM F1554 Gr. 36', 58, 36, 0.3345, 10, 0.911, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (4, '7/8 in. F1554 Gr. 36 Bolt', 0.875, 'ASTM F1554 Gr. 36', 58, 36, 0.4617, 9, 1.188, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, '1 in. F1554 Gr. 36 Bolt', 1, 'ASTM F1554 Gr. 36', 58, 36, 0.6057, 8, 1.501, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (6, '1-1/8 in. F1554 Gr. 36 Bolt', 1.125, 'ASTM F1554 Gr. 36', 58, 36, 0.7633, 7, 1.851, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (7, '1-1/4 in. F1554 Gr. 36 Bolt', 1.25, 'ASTM F1554 Gr. 36', 58, 36, 0.9691, 7, 2.237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (8, '1-3/8 in. F1554 Gr. 36 Bolt', 1.375, 'ASTM F1554 Gr. 36', 58, 36, 1.1549, 6, 2.659, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (9, '1-1/2 in. F1554 Gr. 36 Bolt', 1.5, 'ASTM F1554 Gr. 36', 58, 36, 1.4052, 6, 3.118, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (10, '1-3/4 in. F1554 Gr. 36 Bolt', 1.75, 'ASTM F1554 Gr. 36', 58, 36, 1.8995, 5, 4.144, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11, '2 in. F1554 Gr. 36 Bolt', 2, 'ASTM F1554 Gr. 36', 58, 36, 2.4982, 4.5, 5.316, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (12, '1/2 in. F1554 Gr. 55 Bolt', 0.5, 'ASTM F1554 Gr. 55', 75, 55, 0.1419, 13, 0.467, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (13, '5/8 in. F1554 Gr. 55 Bolt', 0.625, 'ASTM F1554 Gr. 55', 75, 55, 0.226, 11, 0.671, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (14, '3/4 in. F1554 Gr. 55 Bolt', 0.75, 'ASTM F1554 Gr. 55', 75, 55, 0.3345, 10, 0.911, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (15, '7/8 in. F1554 Gr. 55 Bolt', 0.875, 'ASTM F1554 Gr. 55', 75, 55, 0.4617, 9, 1.188, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (16, '1 in. F1554 Gr. 55 Bolt', 1, 'ASTM F1554 Gr. 55', 75, 55, 0.6057, 8, 1.501, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (17, '1-1/8 in. F1554 Gr. 55 Bolt', 1.125, 'ASTM F1554 Gr. 55', 75, 55, 0.7633, 7, 1.851, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (18, '1-1/4 in. F1554 Gr. 55 Bolt', 1.25, 'ASTM F1554 Gr. 55', 75, 55, 0.9691, 7, 2.237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (19, '1-3/8 in. F1554 Gr. 55 Bolt', 1.375, 'ASTM F1554 Gr. 55', 75, 55, 1.1549, 6, 2.659, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (20, '1-1/2 in. F1554 Gr. 55 Bolt', 1.5, 'ASTM F1554 Gr. 55', 75, 55, 1.4052, 6, 3.118, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (21, '1-3/4 in. F1554 Gr. 55 Bolt', 1.75, 'ASTM F1554 Gr. 55', 75, 55, 1.8995, 5, 4.144, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (22, '2 in. F1554 Gr. 55 Bolt', 2, 'ASTM F1554 Gr. 55', 75, 55, 2.4982, 4.5, 5.316, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (23, '1/2 in. F1554 Gr. 105 Bolt', 0.5, 'ASTM F1554 Gr. 105', 125, 105, 0.1419, 13, 0.467, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (24, '5/8 in. F1554 Gr. 105 Bolt', 0.625, 'ASTM F1554 Gr. 105', 125, 105, 0.226, 11, 0.671, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (25, '3/4 in. F1554 Gr. 105 Bolt', 0.75, 'ASTM F1554 Gr. 105', 125, 105, 0.3345, 10, 0.911, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (26, '7/8 in. F1554 Gr. 105 Bolt', 0.875, 'ASTM F1554 Gr. 105', 125, 105, 0.4617, 9, 1.188, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (27, '1 in. F1554 Gr. 105 Bolt', 1, 'ASTM F1554 Gr. 105', 125, 105, 0.6057, 8, 1.501, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (28, '1-1/8 in. F1554 Gr. 105 Bolt', 1.125, 'ASTM F1554 Gr. 105', 125, 105, 0.7633, 7, 1.851, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (29, '1-1/4 in. F1554 Gr. 105 Bolt', 1.25, 'ASTM F1554 Gr. 105', 125, 105, 0.9691, 7, 2.237, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (30, '1-3/8 in. F1554 Gr. 105 Bolt', 1.375, 'ASTM F1554 Gr. 105', 125, 105, 1.1549, 6, 2.659, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (31, '1-1/2 in. F1554 Gr. 105 Bolt', 1.5, 'ASTM F1554 Gr. 105', 125, 105, 1.4052, 6, 3.118, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (32, '1-3/4 in. F1554 Gr. 105 Bolt', 1.75, 'ASTM F1554 Gr. 105', 125, 105, 1.8995, 5, 4.144, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (33, '2 in. F1554 Gr. 105 Bolt', 2, 'ASTM F1554 Gr. 105', 125, 105, 2.4982, 4.5, 5.316, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Welded headed studs, AWS D1.1 Type B (futa 65 ksi, fya 51 ksi). Area: the full shank,
-- pi/4 d^2 (1/2 in.: 0.1963 sq in). Bearing Area: the round head of diameter dh less the shank,
-- pi/4 (dh^2 - d^2) (1/2 in. stud, 1 in. head: 0.589 sq in). Studs have no threads; the column
-- holds the coarse thread count of the same diameter, since the design checks a cast-in anchor
-- for a positive count.
CREATE TABLE "HeadedStuds" (
    "Anchor ID" INTEGER NOT NULL PRIMARY KEY,
    "Anchor Description" VARCHAR(255),
    "Diameter" DOUBLE,
    "ASTM" VARCHAR(50),
    "Min Tensile" DOUBLE,
    "Min Yield" DOUBLE,
    "Area" DOUBLE,
    "Threads Per Inch" DOUBLE,
    "Bearing Area" DOUBLE,
    "Tension Steel Strength" DOUBLE,
    "Shear Steel Strength" DOUBLE,
    "Effectiveness Factor Kcr" DOUBLE,
    "Effectiveness Factor Kuncr" DOUBLE,
    "Tension Cracking Modification Factor" DOUBLE,
    "Pullout Strength Cracked Concrete" DOUBLE,
    "Pullout Strength Uncracked Concrete" DOUBLE,
    "Bond Strength Cracked Concrete" DOUBLE,
    "Bond Strength Uncracked Concrete" DOUBLE,
    "Critical Edge Distance Cac" DOUBLE,
    "Critical Edge Distance Cac Multiplier" DOUBLE,
    "Seismic Tension Pullout Strength" DOUBLE,
    "Seismic Shear Steel Strength" DOUBLE,
    "Min Edge Distance" DOUBLE,
    "Min Embedment" DOUBLE
);

INSERT INTO "HeadedStuds" ("Anchor ID", "Anchor Description", "Diameter", "ASTM", "Min Tensile", "Min Yield", "Area", "Threads Per Inch", "Bearing Area", "Tension Steel Strength", "Shear Steel Strength", "Effectiveness Factor Kcr", "Effectiveness Factor Kuncr", "Tension Cracking Modification Factor", "Pullout Strength Cracked Concrete", "Pullout Strength Uncracked Concrete", "Bond Strength Cracked Concrete", "Bond Strength Uncracked Concrete", "Critical Edge Distance Cac", "Critical Edge Distance Cac Multiplier", "Seismic Tension Pullout Strength", "Seismic Shear Steel Strength", "Min Edge Distance", "Min Embedment") VALUES
    (1, '1/4 in. Headed Stud', 0.25, 'AWS D1.1 Type B', 65, 51, 0.0491, 20, 0.147, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (2, '3/8 in. Headed Stud', 0.375, 'AWS D1.1 Type B', 65, 51, 0.1104, 16, 0.331, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, '1/2 in. Headed Stud', 0.5, 'AWS D1.1 Type B', 65, 51, 0.1963, 13, 0.589, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (4, '5/8 in. Headed Stud', 0.625, 'AWS D1.1 Type B', 65, 51, 0.3068, 11, 0.92, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, '3/4 in. Headed Stud', 0.75, 'AWS D1.1 Type B', 65, 51, 0.4418, 10, 0.785, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (6, '7/8 in. Headed Stud', 0.875, 'AWS D1.1 Type B', 65, 51, 0.6013, 9, 0.884, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Post-installed mechanical anchors: generic sample products (not any manufacturer's), with
-- values in the range of published evaluation reports for carbon-steel wedge anchors.
-- Tension Steel Strength Nsa = Ase futa (1/2 in.: 0.1007 x 100 = 10.07 kips); strengths in
-- kips, distances in inches; kc 17 cracked and 24 uncracked.
CREATE TABLE "Mechanical" (
    "Anchor ID" INTEGER NOT NULL PRIMARY KEY,
    "Anchor Description" VARCHAR(255),
    "Diameter" DOUBLE,
    "ASTM" VARCHAR(50),
    "Min Tensile" DOUBLE,
    "Min Yield" DOUBLE,
    "Area" DOUBLE,
    "Threads Per Inch" DOUBLE,
    "Bearing Area" DOUBLE,
    "Tension Steel Strength" DOUBLE,
    "Shear Steel Strength" DOUBLE,
    "Effectiveness Factor Kcr" DOUBLE,
    "Effectiveness Factor Kuncr" DOUBLE,
    "Tension Cracking Modification Factor" DOUBLE,
    "Pullout Strength Cracked Concrete" DOUBLE,
    "Pullout Strength Uncracked Concrete" DOUBLE,
    "Bond Strength Cracked Concrete" DOUBLE,
    "Bond Strength Uncracked Concrete" DOUBLE,
    "Critical Edge Distance Cac" DOUBLE,
    "Critical Edge Distance Cac Multiplier" DOUBLE,
    "Seismic Tension Pullout Strength" DOUBLE,
    "Seismic Shear Steel Strength" DOUBLE,
    "Min Edge Distance" DOUBLE,
    "Min Embedment" DOUBLE
);

INSERT INTO "Mechanical" ("Anchor ID", "Anchor Description", "Diameter", "ASTM", "Min Tensile", "Min Yield", "Area", "Threads Per Inch", "Bearing Area", "Tension Steel Strength", "Shear Steel Strength", "Effectiveness Factor Kcr", "Effectiveness Factor Kuncr", "Tension Cracking Modification Factor", "Pullout Strength Cracked Concrete", "Pullout Strength Uncracked Concrete", "Bond Strength Cracked Concrete", "Bond Strength Uncracked Concrete", "Critical Edge Distance Cac", "Critical Edge Distance Cac Multiplier", "Seismic Tension Pullout Strength", "Seismic Shear Steel Strength", "Min Edge Distance", "Min Embedment") VALUES
    (1, '3/8 in. Sample Wedge Anchor', 0.375, 'Sample carbon steel', 100, 80, 0.0552, 16, 0, 5.52, 2.1, 17, 24, 1, 2.2, 3.3, NULL, NULL, 6.5, NULL, 2, 1.6, 2.5, 2),
    (2, '1/2 in. Sample Wedge Anchor', 0.5, 'Sample carbon steel', 100, 80, 0.1007, 13, 0, 10.07, 4.6, 17, 24, 1, 3.3, 5.1, NULL, NULL, 9, NULL, 3.3, 3.8, 4, 3.25),
    (3, '5/8 in. Sample Wedge Anchor', 0.625, 'Sample carbon steel', 100, 80, 0.1619, 11, 0, 16.19, 7.5, 17, 24, 1, 5, 8, NULL, NULL, 10, NULL, 5, 6, 4.5, 3.125),
    (4, '3/4 in. Sample Wedge Anchor', 0.75, 'Sample carbon steel', 100, 80, 0.2359, 10, 0, 23.59, 11, 17, 24, 1, 7, 10.5, NULL, NULL, 12, NULL, 7, 8.5, 5, 3.375);

-- Post-installed bonded anchors: a generic sample adhesive (not any manufacturer's) with ASTM
-- A193 B7 threaded rod (futa 125 ksi, fya 105 ksi), values in the range of published evaluation
-- reports. Nsa = Ase futa, Vsa = 0.6 Ase futa (1/2 in.: 0.1419 x 125 = 17.74 kips and 10.64
-- kips); characteristic bond stresses in ksi; cac as a multiple of hef; minimum edge distance
-- 5 d (at least 1.75 in.) and minimum embedment 4 d (at least 2.375 in.).
CREATE TABLE "Bonded" (
    "Anchor ID" INTEGER NOT NULL PRIMARY KEY,
    "Anchor Description" VARCHAR(255),
    "Diameter" DOUBLE,
    "ASTM" VARCHAR(50),
    "Min Tensile" DOUBLE,
    "Min Yield" DOUBLE,
    "Area" DOUBLE,
    "Threads Per Inch" DOUBLE,
    "Bearing Area" DOUBLE,
    "Tension Steel Strength" DOUBLE,
    "Shear Steel Strength" DOUBLE,
    "Effectiveness Factor Kcr" DOUBLE,
    "Effectiveness Factor Kuncr" DOUBLE,
    "Tension Cracking Modification Factor" DOUBLE,
    "Pullout Strength Cracked Concrete" DOUBLE,
    "Pullout Strength Uncracked Concrete" DOUBLE,
    "Bond Strength Cracked Concrete" DOUBLE,
    "Bond Strength Uncracked Concrete" DOUBLE,
    "Critical Edge Distance Cac" DOUBLE,
    "Critical Edge Distance Cac Multiplier" DOUBLE,
    "Seismic Tension Pullout Strength" DOUBLE,
    "Seismic Shear Steel Strength" DOUBLE,
    "Min Edge Distance" DOUBLE,
    "Min Embedment" DOUBLE
);

INSERT INTO "Bonded" ("Anchor ID", "Anchor Description", "Diameter", "ASTM", "Min Tensile", "Min Yield", "Area", "Threads Per Inch", "Bearing Area", "Tension Steel Strength", "Shear Steel Strength", "Effectiveness Factor Kcr", "Effectiveness Factor Kuncr", "Tension Cracking Modification Factor", "Pullout Strength Cracked Concrete", "Pullout Strength Uncracked Concrete", "Bond Strength Cracked Concrete", "Bond Strength Uncracked Concrete", "Critical Edge Distance Cac", "Critical Edge Distance Cac Multiplier", "Seismic Tension Pullout Strength", "Seismic Shear Steel Strength", "Min Edge Distance", "Min Embedment") VALUES
    (1, '3/8 in. Sample Adhesive Anchor', 0.375, 'ASTM A193 B7', 125, 105, 0.0775, 16, 0, 9.69, 5.81, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 1.875, 2.375),
    (2, '1/2 in. Sample Adhesive Anchor', 0.5, 'ASTM A193 B7', 125, 105, 0.1419, 13, 0, 17.74, 10.64, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 2.5, 2.375),
    (3, '5/8 in. Sample Adhesive Anchor', 0.625, 'ASTM A193 B7', 125, 105, 0.226, 11, 0, 28.25, 16.95, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 3.125, 2.5),
    (4, '3/4 in. Sample Adhesive Anchor', 0.75, 'ASTM A193 B7', 125, 105, 0.3345, 10, 0, 41.81, 25.09, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 3.75, 3),
    (5, '7/8 in. Sample Adhesive Anchor', 0.875, 'ASTM A193 B7', 125, 105, 0.4617, 9, 0, 57.71, 34.63, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 4.375, 3.5),
    (6, '1 in. Sample Adhesive Anchor', 1, 'ASTM A193 B7', 125, 105, 0.6057, 8, 0, 75.71, 45.43, 17, 24, 1, NULL, NULL, 0.75, 1.65, NULL, 2, NULL, NULL, 5, 4);

COMMIT;
