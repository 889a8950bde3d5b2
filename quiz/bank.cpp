// The texts of the 100 penalty questions and the row layout that each entry's number gives.
#include "quiz/bank.h"

#include <stdexcept>

namespace quiz {
namespace {

// Entry n is bank[n - 1]. Some texts look odd on purpose and must stay as
// they are: entry 43's "No lo sé " keeps its space, entry 83 and 86 write
// their riddle announcements differently, entry 57 spells "díficil".
constexpr std::array<Entry, bank_size> bank = {{
    /*   1 */ {"Las jirafas tienen el cuello muy largo", "Verdadero", "No lo sé", "Falso"},
    /*   2 */ {"Si mezclamos agua, zumo de limón y azúcar, hemos hecho una...", "Limonada", "Naranjada", "Batido de chocolate"},
    /*   3 */ {"Las vacas nos dan...", "Leche", "Nada", "Zumo de naranja"},
    /*   4 */ {"Uno más uno son...", "Dos", "Tres", "Cinco"},
    /*   5 */ {"La hierba del campo es de color...", "Verde", "Morado", "Rosa"},
    /*   6 */ {"¿Cuántas patas tiene un perro?", "Cuatro", "Dos", "Ocho"},
    /*   7 */ {"Para ver en la oscuridad, encendemos...", "La luz", "El grifo", "La nevera"},
    /*   8 */ {"El pan lo hace el...", "Panadero", "Bombero", "Astronauta"},
    /*   9 */ {"¿El hielo está frío?", "Sí", "No", "No lo sé"},
    /*  10 */ {"El mar es...", "De agua salada", "De chocolate", "No lo sé"},
    /*  11 */ {"Por la noche, en el cielo, brillan la luna y...", "Las estrellas", "Las zanahorias", "Los zapatos"},
    /*  12 */ {"Los pájaros vuelan con sus...", "Alas", "Ruedas", "Orejas"},
    /*  13 */ {"¿Cuántos ojos tenemos en la cara?", "Dos", "Veinte", "Doce"},
    /*  14 */ {"Para no mojarnos cuando llueve, usamos...", "Un paraguas", "Un tenedor", "Unas gafas de sol"},
    /*  15 */ {"Los bomberos apagan...", "El fuego", "La luna", "No lo sé"},
    /*  16 */ {"¿Qué animal hace miau?", "El gato", "El perro", "La vaca"},
    /*  17 */ {"Dos más dos son...", "Cuatro", "Seis", "No lo sé"},
    /*  18 */ {"Tres menos dos es...", "Uno", "Cinco", "Siete"},
    /*  19 */ {"Las abejas hacen miel", "Verdadero", "Falso", "No lo sé"},
    /*  20 */ {"La fruta amarilla y alargada que más les gusta a los monos es...", "El plátano", "La sandía", "El melón"},
    /*  21 */ {"¿Qué animal hace guau?", "El perro", "El gato", "El pez"},
    /*  22 */ {"Para escribir en un papel usamos...", "Un lápiz", "Una cuchara", "Un zapato"},
    /*  23 */ {"El animal que tiene una trompa muy larga es...", "El elefante", "La gallina", "El caracol"},
    /*  24 */ {"¿Hay que cepillarse los dientes antes de ir a dormir?", "Sí", "No", "No lo sé"},
    /*  25 */ {"Las gallinas ponen...", "Huevos", "Zapatos", "Manzanas"},
    /*  26 */ {"Quieres cruzar la calle, pero el muñeco del semáforo está en rojo, así que...", "Tengo que esperar a que se ponga de color verde", "Puedo cruzar", "Tengo que cantar"},
    /*  27 */ {"Después del lunes viene el...", "Martes", "Domingo", "Viernes"},
    /*  28 */ {"Para dormir nos metemos en...", "La cama", "El armario", "La bañera"},
    /*  29 */ {"¡Una adivinanza! Tengo agujas y no sé coser, tengo números y no sé leer. ¿Quién soy?", "El reloj", "Una tortuga", "Un calcetín"},
    /*  30 */ {"El animal que hace cua, cua es...", "El pato", "El león", "La oveja"},
    /*  31 */ {"Las naranjas y las manzanas son...", "Frutas", "Juguetes", "Animales"},
    /*  32 */ {"El médico nos cuida cuando estamos...", "Enfermos", "De vacaciones", "De fiesta"},
    /*  33 */ {"¿Debemos lavarnos las manos antes de comer?", "Sí", "Solo los domingos", "No lo sé"},
    /*  34 */ {"En verano hace...", "Calor", "Mucho frío", "Frío y nieva"},
    /*  35 */ {"¿De qué color es el cielo en un día de sol?", "Azul", "Marrón", "Rosa con lunares"},
    /*  36 */ {"La lluvia cae de...", "Las nubes", "Las farolas", "El suelo"},
    /*  37 */ {"¡Una muy difícil! Si un tren viaja a 100 Km/hora, ¿cuántos kms recorre en una hora?", "100", "1000", "200"},
    /*  38 */ {"Si tengo tres globos y me regalan uno más, tengo...", "Cuatro globos", "Dos globos", "Diez globos"},
    /*  39 */ {"El rey de la selva es el...", "León", "Ratón", "Caracol"},
    /*  40 */ {"Lucía tiene tres caramelos y su tío le regala dos más. Luego le da uno a su amiga Marta, que no tenía ninguno. Ahora Lucía tiene...", "Cuatro caramelos", "Seis caramelos", "Ningún caramelo"},
    /*  41 */ {"Los dientes los limpiamos con...", "El cepillo de dientes", "Un martillo", "Arena"},
    /*  42 */ {"Al cumplir años, soplamos las velas de la...", "Tarta", "Ventana", "Bicicleta"},
    /*  43 */ {"El piragüismo es...", "Un deporte", "Un juego", "No lo sé "},
    /*  44 */ {"La Tierra gira alrededor del...", "Sol", "Plátano", "Coche"},
    /*  45 */ {"¡Una muy difícil! ¿Cuántos días tiene una semana?", "Siete", "Diez", "Tres"},
    /*  46 */ {"Las ovejas nos dan...", "Lana", "Caramelos", "Bicicletas"},
    /*  47 */ {"Los osos polares viven donde hace mucho...", "Frío", "Calor", "Ruido"},
    /*  48 */ {"La nieve está muy fría", "Verdadero", "Falso", "No lo sé"},
    /*  49 */ {"El arcoíris sale cuando llueve y a la vez hace...", "Sol", "Mucho frío", "Mucho viento"},
    /*  50 */ {"Los peces viven...", "En el agua", "En los árboles", "En el desierto"},
    /*  51 */ {"Las hormigas son muy...", "Pequeñas", "Grandes", "Azules"},
    /*  52 */ {"Si mezclamos pintura roja y pintura amarilla, nos sale el color...", "Naranja", "Violeta", "Negro"},
    /*  53 */ {"Con los ojos podemos...", "Ver", "Oír", "Oler"},
    /*  54 */ {"¡Una de matemáticas! Si cuento los dedos de las dos manos, tengo...", "Diez dedos", "Veinte dedos", "Cinco dedos"},
    /*  55 */ {"Con las orejas podemos...", "Oír", "Ver", "Saltar"},
    /*  56 */ {"El invierno es la estación más...", "Fría", "Calurosa", "Dulce"},
    /*  57 */ {"¡Una muy, muy díficil! ¿Cuántos meses tiene un año?", "Doce", "Cien", "Nueve"},
    /*  58 */ {"Por la mañana, antes de ir al colegio, tomamos...", "El desayuno", "La cena", "Un baño de barro"},
    /*  59 */ {"El cartero nos trae...", "Las cartas", "La lluvia", "Un elefante"},
    /*  60 */ {"¿Qué usamos para cortar el papel?", "Unas tijeras", "Un peine", "Una almohada"},
    /*  61 */ {"Los árboles tienen hojas, ramas y...", "Raíces", "Bigotes", "Botones"},
    /*  62 */ {"Los peces tienen...", "Aletas", "Pezuñas", "Manos"},
    /*  63 */ {"Cuando nos reímos es porque estamos...", "Contentos", "Tristes", "No lo sé"},
    /*  64 */ {"La casa del perro se llama...", "Caseta", "Nido", "Pecera"},
    /*  65 */ {"Los caracoles avanzan muy despacio", "Verdadero", "Falso", "No lo sé"},
    /*  66 */ {"La casita que hacen los pájaros en los árboles se llama...", "Nido", "Garaje", "Caseta"},
    /*  67 */ {"Para bañarnos usamos agua y...", "Jabón", "Barro", "Mermelada"},
    /*  68 */ {"¿Con qué parte del cuerpo olemos?", "Con la nariz", "Con los pies", "Con las orejas"},
    /*  69 */ {"Las estrellas salen por la...", "Noche", "Mañana", "No lo sé"},
    /*  70 */ {"Cuando estamos cansados, tenemos ganas de...", "Dormir", "Correr mucho", "Saltar a la comba"},
    /*  71 */ {"El pez nada y el pájaro...", "Vuela", "Ladra", "Cocina"},
    /*  72 */ {"El perro ladra y el gato...", "Maúlla", "Vuela", "Canta"},
    /*  73 */ {"Los pájaros tienen plumas", "Verdadero", "Falso", "No lo sé"},
    /*  74 */ {"Cuando hace calor, el hielo...", "Se derrite", "Se hace más grande", "Se pone a bailar"},
    /*  75 */ {"¿Qué comen los conejos?", "Zanahorias", "Piedras", "Tornillos"},
    /*  76 */ {"La mamá de mi mamá es mi...", "Abuela", "Hermana", "Prima"},
    /*  77 */ {"El hermano de mi papá es mi...", "Tío", "Abuelo", "Primo"},
    /*  78 */ {"Los niños van a aprender al...", "Colegio", "Supermercado", "Dentista"},
    /*  79 */ {"Tenemos sed y vemos una fuente, pero hay un letrero que dice: ¡Agua no potable!. ¿Podemos beber ese agua?", "No", "Sí", "Si tengo mucha sed..."},
    /*  80 */ {"Si juego con un balón, estoy jugando con una...", "Pelota", "Muñeca", "Cometa"},
    /*  81 */ {"Para pintar un dibujo usamos...", "Lápices de colores", "Cucharas", "No lo sé"},
    /*  82 */ {"Los peces tienen...", "Escamas", "Púas", "Mucho pelo"},
    /*  83 */ {"¡Una adivinanza! Doy calorcito, soy muy redondo, salgo prontito y tarde me escondo. ¿Quién soy?", "El sol", "La luna", "Una estrella"},
    /*  84 */ {"La sandía por dentro es de color...", "Rojo", "Azul", "No lo sé"},
    /*  85 */ {"El número que va después del nueve es el...", "Diez", "Ocho", "Cincuenta"},
    /*  86 */ {"¡Una adivinanza!. Blanco por dentro, verde por fuera, si quieres que te lo diga, espera. ¿Qué es?", "La pera", "El tomate", "La fresa"},
    /*  87 */ {"Cuando sale el sol por la mañana, empieza el...", "Día", "Sueño", "No lo sé"},
    /*  88 */ {"Para cruzar la calle, vamos por el...", "Paso de cebra", "Tejado", "No lo sé"},
    /*  89 */ {"¡Una de coches! ¿De qué color tiene que estar el semáforo para que los coches puedan pasar?", "Verde", "Rojo", "Blanco"},
    /*  90 */ {"El tren va por...", "Las vías", "La arena de la playa", "El agua del río"},
    /*  91 */ {"El fuego quema", "Verdadero", "Falso", "No lo sé"},
    /*  92 */ {"Los barcos navegan por...", "El mar", "La carretera", "El tejado"},
    /*  93 */ {"¿En qué estación del año cae la nieve?", "En invierno", "En verano", "No lo sé"},
    /*  94 */ {"Los aviones vuelan por...", "El cielo", "Debajo del agua", "Dentro de casa"},
    /*  95 */ {"El bebé de la vaca se llama...", "Ternero", "Pollito", "Gatito"},
    /*  96 */ {"¡Una muy difícil!. ¿Cómo se dice SÍ en inglés?", "Yes", "Oui", "Yis"},
    /*  97 */ {"Las plantas necesitan agua y...", "Luz del sol", "Chocolate", "Galletas"},
    /*  98 */ {"Si tengo dos galletas y me como las dos, ¿qué me queda?", "Nada", "Dos galletas", "Una galleta"},
    /*  99 */ {"¿Cuál es el animal más grande del mar?", "La ballena azul", "La hormiga", "El cangrejo"},
    /* 100 */ {"Cuando tenemos frío, nos ponemos...", "Un abrigo", "Nada", "Un bañador"},
}};

using enum AnswerLabel;

// Indexed by the last digit of the number: entries that end alike share a
// layout, and over the bank the right answer stands 30 times on the top row,
// 40 times in the middle and 30 times at the bottom.
constexpr std::array<std::array<AnswerLabel, 3>, 10> layout_by_last_digit = {{
    /* 0 */ {R2, R1, R3},
    /* 1 */ {R1, R2, R3},
    /* 2 */ {R2, R1, R3},
    /* 3 */ {R3, R1, R2},
    /* 4 */ {R3, R2, R1},
    /* 5 */ {R1, R2, R3},
    /* 6 */ {R3, R2, R1},
    /* 7 */ {R3, R1, R2},
    /* 8 */ {R1, R2, R3},
    /* 9 */ {R3, R2, R1},
}};

// Both lookups below call this before they touch a table, so the accepted range is kept in one
// place and is the same for each. Numbers count from 1, as the entry comments in the bank do: 1
// and 100 pass, 0 and 101 are refused. It returns nothing and changes nothing; a normal return is
// the whole permission to go on.
void check_number(int number) {
    // The lower test matters as much as the upper one. The parameter is signed, so zero and
    // negative numbers can arrive, and once converted to an unsigned index they would become huge
    // values. The upper bound is the constant that also sizes the bank, so the check and the table
    // length cannot drift apart.
    if (number < 1 || number > bank_size) {
        // An exception leaves the lookup before any element is read, so a caller never receives a
        // neighbouring or made-up question in place of the one it asked for. Nothing in this file
        // catches it. The text spells out its upper limit by hand and does not follow the
        // constant, so a change of the bank's size has to be repeated here.
        throw std::out_of_range("question number outside 1..100");
    }
}

}  // namespace

// Hands out the texts of one question by reference, without copying them. The bank is a constant
// with static storage, so the reference stays valid for the whole run of the program and a caller
// may keep it, but cannot write through it. The same number always gives the same entry; picking a
// number, and avoiding one already asked, is left to the caller.
const Entry& entry(int number) {
    // This has to come before the subtraction and the indexing: operator[] of std::array promises
    // no bounds check of its own, and an index outside the table is undefined behaviour, not an
    // error that can be caught.
    check_number(number);
    // Numbers start at 1 and array positions at 0, hence the minus one: number 1 reads position 0,
    // number 43 reads position 42 and number 100 reads the last position, 99. The subtraction is
    // done while the value is still signed, and the cast is harmless because the check has left
    // only 0 to 99. Inserting an entry in the middle of the bank would renumber all that follow
    // and so also change their row layouts.
    return bank[static_cast<std::size_t>(number - 1)];
}

// Tells which answer label stands on the top, middle and bottom row, in that order, for a question
// number. It deals in labels, not texts: the click handlers stay tied to their labels, R1 leading
// to the right-answer sequence and R2 and R3 to the wrong-answer one, so moving the labels between
// rows varies where the right answer is seen without touching that logic. The three values are
// returned as a copy.
std::array<AnswerLabel, 3> row_layout(int number) {
    // The remainder below would hide some bad numbers: 0 and 101 would both find a layout although
    // no question has those numbers. A negative one could give a negative remainder, such as -3
    // for -3, which is no valid position. Checking first makes this function refuse exactly the
    // numbers that the text lookup refuses.
    check_number(number);
    // For a checked number the remainder is 0 to 9, one for each layout in the table, and unlike
    // the text lookup it needs no minus one, since the table is indexed by the digit itself.
    // Number 43 leaves 3 and gives R3, R1, R2, so the right answer stands in the middle; number 4
    // leaves 4 and puts it at the bottom; number 100 leaves 0 and shares its layout with 10 and
    // 20.
    return layout_by_last_digit[static_cast<std::size_t>(number % 10)];
}

}  // namespace quiz
